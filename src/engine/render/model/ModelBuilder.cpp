/*
 * Builds a mesh from the text lines of a model entry. Lines run in order against one scope, so a
 * line sees the colour names and joints set before it. Shape lines make geometry and paint it,
 * while a `use` line builds another model in a scope of its own, one level deeper. Both end in
 * AddCopy, which places the part, maps its bones to those of the target and appends it. Mistakes
 * travel up as DataError and gain the model and the line on the way.
 */
#include "engine/render/model/ModelBuilder.h"

#include <fmt/core.h>

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <map>

#include "engine/render/model/ShapeLine.h"
#include "engine/serial/Codec.h"
#include "engine/serial/Content.h"
#include "engine/serial/Json.h"

namespace scrap {

namespace {

using ColorNames = std::map<std::string, Vector4, std::less<>>;

// The requested model has depth 0. Build compares against this to end a cycle of `use` lines, as
// it keeps no record of the models already open.
constexpr int deepestUse = 16;
/// Upright faces darken a little towards their foot, which reads as contact shadow.
constexpr float footShade = 0.12f;

/// The alternative for one copy out of "red|white".
std::string_view Alternative(std::string_view text, size_t copy) {
    // The modulo wraps around: for "a|b|c" copy 4 gives 4 % 3 = 1, so one alternative is cut off
    // and "b" is left in front.
    for (size_t skip = copy % (std::ranges::count(text, '|') + 1); skip > 0; --skip) {
        text.remove_prefix(text.find('|') + 1);
    }
    return text.substr(0, text.find('|'));
}

// Resolves what stands before the last `*` first, so factors chain from left to right. Names win
// over colour literals.
Vector4 ResolveColor(std::string_view text, const ColorNames& colors) {
    if (const size_t star = text.rfind('*'); star != text.npos) {
        const Vector4 base = ResolveColor(text.substr(0, star), colors);
        const float factor = Words(text.substr(star + 1)).Number();
        // 0.8 darkens to 80 percent, 1.25 goes a quarter of the way to white and 2 is white. Alpha
        // stays as it was.
        return {factor <= 1 ? Vector3(base) * factor : glm::mix(Vector3(base), Vector3(1), factor - 1), base.w};
    }
    if (const auto found = colors.find(text); found != colors.end()) return found->second;
    return ToVector(ParseColor(text));
}

std::vector<std::string> ReadSwaps(Words& words) {
    std::vector<std::string> swaps;
    while (words.Peek().find('=') != std::string_view::npos) swaps.push_back(words.Word());
    return swaps;
}

ColorNames WithSwaps(const ColorNames& colors, const std::vector<std::string>& swaps, size_t copy) {
    ColorNames swapped = colors;
    for (const std::string& swap : swaps) {
        const size_t equals = swap.find('=');
        // Values are looked up in the old `colors`, not in `swapped`, so `a=b b=a` exchanges two
        // colours.
        swapped[swap.substr(0, equals)] = ResolveColor(Alternative(swap.substr(equals + 1), copy), colors);
    }
    return swapped;
}

Mesh Paint(const Geometry& geometry, std::string_view paint, const ColorNames& colors, const ShapeOptions& options) {
    const size_t arrow = paint.find('>');
    const Vector4 bottom = ResolveColor(paint.substr(0, arrow), colors);
    const Vector4 top = arrow == paint.npos ? bottom : ResolveColor(paint.substr(arrow + 1), colors);
    // A tilt about X or Z would leave the built Y axis no longer upright, and the shade would miss
    // the foot. Yaw does no harm.
    const bool isShaded = !options.glows && options.angles.x == 0 && options.angles.z == 0;

    Mesh mesh;
    mesh.bounds = geometry.Extent();
    const float height = mesh.bounds.Size().y;
    for (size_t i = 0; i < geometry.positions.size(); ++i) {
        // A shape without height takes the top colour and no foot shade.
        const float level = height > 0 ? (geometry.positions[i].y - mesh.bounds.min.y) / height : 1;
        const float shade = isShaded && geometry.normals[i].y < 0.9f ? 1 - footShade * (1 - level) : 1;
        const Vector4 color = glm::mix(bottom, top, level) * Vector4(Vector3(shade), options.alpha);
        mesh.vertices.push_back({geometry.positions[i], geometry.normals[i], Pixel::From(color), float(options.glows)});
    }
    mesh.vertexBones.resize(mesh.vertices.size());
    // The fainter end of a gradient decides for the whole shape, and `ripple` outranks both.
    const bool isTranslucent = std::min(bottom.w, top.w) * options.alpha < 1;
    mesh.indices[options.ripples ? Mesh::Water : isTranslucent ? Mesh::Translucent : Mesh::Solid] = geometry.indices;
    return mesh;
}

// Turns "LeftArm" into "RightArm" and "HandL" into "HandR"; other names come back unchanged. A
// prefix is settled before the last letter is looked at.
std::string OtherSide(std::string bone) {
    if (bone.starts_with("Left")) return bone.replace(0, 4, "Right");
    if (bone.starts_with("Right")) return bone.replace(0, 5, "Left");
    if (bone.ends_with('L') || bone.ends_with('R')) bone.back() = bone.back() == 'L' ? 'R' : 'L';
    return bone;
}

/// Adds one copy of a shape or a used model, with its bones and joints.
void AddCopy(Mesh& mesh, const Mesh& part, const ShapeOptions& options, const Matrix& copy) {
    // A half turn flips X too but swaps no sides, hence the test for mirroring. A mirror in Y or Z
    // keeps the names.
    const bool changesSide = IsMirroring(copy) && copy[0][0] < 0;
    const auto boneIndex = [&](const std::string& name) {
        return mesh.BoneIndex(changesSide ? OtherSide(name) : name);
    };

    const uint8_t ownBone = boneIndex(options.bone);
    // The joint has to be set by an earlier line; without one, `in` measures from the origin.
    const Vector3 origin = options.isRelativeToJoint ? mesh.bones[ownBone].joint.value_or(Vector3(0)) : Vector3(0);
    // Repeats act before the shift to the joint, so a ring turns about the joint and not about the
    // model's origin.
    const Matrix transform = glm::translate(Matrix(1), origin) * copy * options.Placement(part.bounds);

    std::vector<uint8_t> bones;
    for (const Mesh::Bone& bone : part.bones) {
        bones.push_back(bone.name.empty() ? ownBone : boneIndex(bone.name));
        std::optional<Vector3>& joint = mesh.bones[bones.back()].joint;
        // The first joint set for a bone stays; later copies and lines don't move it.
        if (bone.joint && !joint) joint = Vector3(transform * Vector4(*bone.joint, 1));
    }

    // Taken before Append, so that the new vertices can be found and their bone numbers changed
    // from the part's to the mesh's.
    const size_t first = mesh.vertices.size();
    mesh.Append(part, transform);
    for (size_t i = 0; i < part.vertices.size(); ++i) mesh.vertexBones[first + i] = bones[part.vertexBones[i]];
}

// Wraps the joint in a mesh without vertices, so that AddCopy repeats it like a shape. `joint ArmL
// 0.3 1 0 mirror x` sets ArmL at 0.3 and ArmR at -0.3.
void AddJoint(Mesh& mesh, Words& words) {
    Mesh joint;
    const uint8_t bone = joint.BoneIndex(words.Word());
    joint.bones[bone].joint = words.Triple();
    const ShapeOptions options(words);
    for (const Matrix& copy : options.copies) AddCopy(mesh, joint, options, copy);
}

/// Lets `glow` and `alpha` hold for a whole used model.
void ApplyLook(Mesh& mesh, const ShapeOptions& options) {
    for (MeshVertex& vertex : mesh.vertices) {
        vertex.glow = std::max(vertex.glow, float(options.glows));
        vertex.color = Pixel::From(vertex.color.ToVector() * Vector4(1, 1, 1, options.alpha));
    }
    if (options.alpha < 1) {
        std::ranges::copy(mesh.indices[Mesh::Solid], std::back_inserter(mesh.indices[Mesh::Translucent]));
        mesh.indices[Mesh::Solid].clear();
    }
}

/// A model being built.
struct Scope {
    std::string name;
    ColorNames colors;
    int depth = 0;
    Mesh mesh;
};

// Declared ahead because Build reaches AddUsedModel through AddLine, and AddUsedModel calls Build.
Mesh Build(Scope scope);

void AddShape(Scope& scope, const std::string& kind, Words& words) {
    const ShapeMaker make = ReadShape(kind, words);
    const std::string paint = words.Word();
    const ShapeOptions options(words);

    Geometry geometry = make(options);
    if (options.taper) geometry.Taper(*options.taper);
    // Seeding with the vertex count gives shapes on different lines different dents, while a
    // rebuild repeats them.
    if (options.roughness > 0) geometry.Roughen(options.roughness, uint32_t(scope.mesh.vertices.size()));
    const bool hasFewSides = options.sides && *options.sides <= 4;
    // Comes after Taper and Roughen, since the normals have to fit the moved corners.
    if (options.isFlat || options.roughness > 0 || hasFewSides) geometry.Facet();

    for (size_t copy = 0; copy < options.copies.size(); ++copy) {
        const Mesh shape = Paint(geometry, Alternative(paint, copy), scope.colors, options);
        AddCopy(scope.mesh, shape, options, options.copies[copy]);
    }
}

void AddUsedModel(Scope& scope, Words& words) {
    std::string name = words.Word();
    // In "props/table", `use leg` means "props/leg". If the scope's name has no slash, npos + 1
    // wraps to 0 and nothing is inserted.
    if (name.find('/') == name.npos) name.insert(0, scope.name, 0, scope.name.rfind('/') + 1);
    const std::vector<std::string> swaps = ReadSwaps(words);
    const ShapeOptions options(words);
    const bool varies = std::ranges::any_of(swaps, [](const std::string& swap) { return swap.find('|') != swap.npos; });

    Mesh used;
    for (size_t copy = 0; copy < options.copies.size(); ++copy) {
        // One build serves all copies unless a swap has alternatives. ApplyLook belongs in here,
        // as a second pass over the same mesh would multiply alpha twice.
        if (copy == 0 || varies) {
            used = Build({name, WithSwaps(scope.colors, swaps, copy), scope.depth + 1, {}});
            ApplyLook(used, options);
        }
        AddCopy(scope.mesh, used, options, options.copies[copy]);
    }
}

void AddLine(Scope& scope, const std::string& line) {
    Words words(line);
    if (words.AtEnd() || words.Peek().starts_with("//")) return;
    const std::string kind = words.Word();
    if (kind == "slot") {
        const std::string name = words.Word();
        // emplace keeps a colour that is already there, so a slot is a default that swaps and
        // inherited names override.
        scope.colors.emplace(name, ResolveColor(words.Word(), scope.colors));
    } else if (kind == "icon") {
        const Vector2 view = words.Pair();
        scope.mesh.iconAngles = {view, words.OptionalNumber().value_or(0)};
    } else if (kind == "joint") {
        AddJoint(scope.mesh, words);
    } else if (kind == "use") {
        AddUsedModel(scope, words);
    } else {
        AddShape(scope, kind, words);
    }
    words.ExpectEnd();
}

Mesh Build(Scope scope) {
    const Json* lines = Content::FindEntry("models/" + scope.name);
    if (!lines || !lines->IsArray()) throw DataError(fmt::format("there is no model '{}'", scope.name));
    if (scope.depth > deepestUse) throw DataError("a model uses itself");
    for (const Json& line : lines->AsArray()) {
        try {
            AddLine(scope, line.AsString());
        } catch (const DataError& error) {
            throw DataError(fmt::format("model {}, line {}: {}", scope.name, line.Dump(), error.what()));
        }
    }
    // A model that uses this one needs the bounds to stand it `on` a position.
    scope.mesh.UpdateBounds();
    return std::move(scope.mesh);
}

}  // namespace

Mesh BuildModel(std::string_view request) {
    Words words(request);
    Scope scope;
    scope.name = words.Word();
    // There are no names to refer to yet, so swap values are read as literals, and copy 0 takes
    // the first of several alternatives.
    scope.colors = WithSwaps({}, ReadSwaps(words), 0);
    words.ExpectEnd();
    return Build(std::move(scope));
}

}  // namespace scrap
