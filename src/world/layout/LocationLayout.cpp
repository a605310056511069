/*
 * Reads location files into LocationLayout values, with tile numbers turned into keys and map
 * words into cells. LayoutReader works in passes that build on each other: the map, the tiles, the
 * links between them, a check that every tile can be opened, and a shift to the final place. That
 * place may depend on a tile of another location, which CellOfEntrance finds by reading that file
 * with a further LayoutReader. CollectBlockerCosts gathers the costs of all locations in one
 * table.
 */
#include "world/layout/LocationLayout.h"

#include <fmt/core.h>

#include "economy/catalogue/SavedResourceData.h"
#include "engine/core/Errors.h"
#include "engine/core/Lists.h"
#include "engine/render/model/Words.h"
#include "engine/serial/Content.h"
#include "engine/serial/Fields.h"

namespace scrap {
namespace {

constexpr const char* locationsFolder = "locations";
// Bounds the recursion through entrances. Parse starts at depth 0 and each hop adds one, so two
// locations that name each other stop with an error at depth 13.
constexpr int longestEntranceChain = 12;

/// A tile as it is written. Other tiles are named by their numbers on the map.
struct TileEntry {
    static void Describe(Fields<TileEntry>& fields) {
        FIELDS(theme, start, from, with, by, cost, spawn, shut, doors, propCount, things);
    }

    std::string theme;
    bool start = false;
    // Kept as Json because it may be a single number, a list of numbers or nothing at all;
    // LinkTile tells them apart.
    Json from;
    Json with;
    Placement by = Placement::Parse("empty");
    ResourceTable cost;
    std::optional<Vector2> spawn;
    std::string shut;
    std::string doors;
    std::optional<int> propCount;
    std::vector<Placement> things;
};

struct LocationFile {
    static void Describe(Fields<LocationFile>& fields) {
        FIELDS(location, keys, entrance, theme, beyond, environment, seed, attackSpawn, map, tiles);
    }

    LocationKey location{};
    std::string keys;
    std::optional<TileKey> entrance;
    std::string theme;
    std::string beyond = "ground/Water";
    Json environment = Json::Members{};
    int seed = 0;
    Json attackSpawn;
    std::vector<std::string> map;
    Table<std::string, TileEntry> tiles;
};

// True only for cells that share a side: (2, 0) and (3, 0) differ by 1 in all, a diagonal pair by
// 2 and a cell from itself by 0.
bool AreNeighbours(const TileLayout& a, const TileLayout& b) {
    const Vector2Int apart = glm::abs(a.cell - b.cell);
    return apart.x + apart.y == 1;
}

// Declared ahead because Read calls it and it creates a LayoutReader in turn.
Vector2Int CellOfEntrance(TileKey entrance, int depth);

/// The file's own fields, read before anything that other locations hold.
LocationFile ReadFile(const Json& json) {
    LocationFile file = ReadAs<LocationFile>(json);
    for (const auto& [number, tile] : file.tiles) {
        for (const auto& [type, amount] : tile.cost) {
            // It would open the tile for nothing, and pay the player for it.
            if (amount < 0)
                throw DataError(fmt::format("tiles: {}: cost: {}: {} is below 0", number, NameOf(type), amount));
        }
    }
    return file;
}

// Meant for one Read. The constructor already reads the file's fields, so a DataError can come
// from there too.
class LayoutReader {
public:
    LayoutReader(const Json& json, int entranceDepth) : file(ReadFile(json)), depth(entranceDepth) {}

    LocationLayout Read() {
        // The steps below use tiles[0] without a check.
        if (file.tiles.IsEmpty()) throw DataError("there are no tiles");
        layout = {.key = file.location, .beyond = file.beyond, .environment = file.environment, .seed = file.seed};
        ReadMap();
        ForEachTile(&LayoutReader::AddTile);
        // A second pass, since "from" and "with" may name tiles further down the table. The list
        // of tiles no longer grows from here on, so the references that LinkTile holds into it
        // stay valid.
        ForEachTile(&LayoutReader::LinkTile);
        // Needs the links of all tiles, not just of those before the one it checks.
        ForEachTile(&LayoutReader::CheckReachable);
        // The first tile is a valid default, because AddTile opens it even without "start".
        layout.attackSpawn = file.attackSpawn.IsNull() ? layout.tiles[0].key : Tile(file.attackSpawn).key;
        if (!layout.Find(layout.attackSpawn)->openInStart) throw DataError("attackSpawn must be open from the start");
        // Without an entrance the first tile lands on cell (0, 0); otherwise it takes the cell of
        // the entrance tile in the other location.
        MoveFirstTileTo(file.entrance ? CellOfEntrance(*file.entrance, depth + 1) : Vector2Int(0));
        return layout;
    }

private:
    void ForEachTile(void (LayoutReader::*work)(const std::string&, const TileEntry&)) {
        for (const auto& [number, entry] : file.tiles) {
            try {
                (this->*work)(number, entry);
            } catch (const DataError& error) {
                RethrowIn("tile " + number, error);
            }
        }
    }

    void ReadMap() {
        for (int row = 0; row < Count(file.map); ++row) {
            Words words(file.map[row]);
            // Rows are written from north to south while north is +y in cells, so the row is
            // negated: row 2, column 3 becomes (3, -2).
            for (int column = 0; !words.AtEnd(); ++column) ReadCell(words.Word(), {column, -row});
        }
    }

    void ReadCell(const std::string& word, Vector2Int cell) {
        // A gap still uses up a column, which keeps the words after it in place.
        if (word == ".") return;
        if (word == "~") return layout.water.push_back(cell);
        if (cells.Contains(word)) throw DataError("map: " + word + " is there twice");
        if (!file.tiles.Contains(word)) throw DataError("map: " + word + " is not among the tiles");
        cells[word] = cell;
    }

    // With "Town" as keys, number "3" is read as the key named "Town3". HoldsTile does the
    // reverse.
    TileKey KeyOf(const std::string& number) const { return ReadAs<TileKey>(file.keys + number); }

    TileLayout& Tile(const Json& number) {
        const auto tile = std::ranges::find(layout.tiles, KeyOf(NameFromKey(number)), &TileLayout::key);
        if (tile == layout.tiles.end()) throw DataError("there is no tile " + number.Dump());
        return *tile;
    }

    /// A theme without a folder is one of the file that the location's own theme is in.
    std::string ThemeOf(const TileEntry& entry) const {
        if (entry.theme.empty()) return file.theme;
        if (entry.theme.find('/') != std::string::npos) return entry.theme;
        // From "city/Main", the entry "Park" becomes "city/Park". If the location's theme has no
        // folder, rfind gives npos, adding 1 wraps it to 0 and the prefix is empty.
        return file.theme.substr(0, file.theme.rfind('/') + 1) + entry.theme;
    }

    void AddTile(const std::string& number, const TileEntry& entry) {
        // ReadCell refuses map words that have no entry; this refuses entries that have no cell,
        // so the two sets match.
        if (!cells.Contains(number)) throw DataError("it is not on the map");
        if ((entry.shut + entry.doors).find_first_not_of("NESW") != std::string::npos) {
            throw DataError("sides are written with the letters N, E, S and W");
        }
        TileLayout tile{.key = KeyOf(number),
                        .cell = cells.At(number),
                        .theme = ThemeOf(entry),
                        .openInStart = entry.start || layout.tiles.empty(),
                        .blocker = entry.by,
                        .cost = entry.cost,
                        .spawn = entry.spawn,
                        .shut = entry.shut,
                        .doors = entry.doors,
                        .propCount = entry.propCount,
                        .things = entry.things};
        // A bare name such as "rocks" becomes "blockers/rocks"; one with a folder stays as it is.
        if (tile.blocker.what.find('/') == std::string::npos) tile.blocker.what.insert(0, "blockers/");
        layout.tiles.push_back(std::move(tile));
    }

    void LinkTile(const std::string& number, const TileEntry& entry) {
        TileLayout& tile = Tile(number);
        if (tile.openInStart) return;
        // "with" wins over "from": the tile then shares another's blocker and gets no openers of
        // its own.
        if (!entry.with.IsNull()) {
            tile.with = Tile(entry.with).key;
            // Chains are refused: if 3 goes with 2, then 4 cannot go with 3 and has to name 2.
            if (!file.tiles.At(NameFromKey(entry.with)).with.IsNull() || Tile(entry.with).openInStart) {
                throw DataError("with: that tile has no blocker of its own");
            }
        } else if (entry.from.IsNull()) {
            Link(LatestNeighbourBefore(tile), tile);
        } else {
            for (const Json& opener : entry.from.IsArray() ? entry.from.AsArray() : Json::Array{entry.from}) {
                Link(Tile(opener), tile);
            }
        }
    }

    TileLayout& LatestNeighbourBefore(const TileLayout& tile) {
        TileLayout* latest = nullptr;
        for (TileLayout& other : layout.tiles) {
            // Stops at the tile itself, so only earlier ones count, and the last match wins: if 1
            // and 2 both touch 3, then 2 opens it.
            if (&other == &tile) break;
            if (AreNeighbours(other, tile) && !IsShutBetween(other, tile)) latest = &other;
        }
        if (!latest) throw DataError("no tile before it lies next to it, so it needs \"from\", \"with\" or \"start\"");
        return *latest;
    }

    // One shut side is enough to close the border. The two tiles must lie in one row or column, as
    // SideFacing returns null otherwise; both callers make sure of that first.
    static bool IsShutBetween(const TileLayout& a, const TileLayout& b) {
        return a.shut.find(SideFacing(a, b)->letter) != std::string::npos ||
               b.shut.find(SideFacing(b, a)->letter) != std::string::npos;
    }

    /// Tiles that lie apart get a door each, for the bridge between them.
    static void Link(TileLayout& opener, TileLayout& tile) {
        if (!SideFacing(opener, tile)) throw DataError("from: " + NameOf(opener.key) + " is not in its row or column");
        if (IsShutBetween(opener, tile)) throw DataError("from: the side towards " + NameOf(opener.key) + " is shut");
        tile.from.push_back(opener.key);
        if (AreNeighbours(opener, tile)) return;
        // With the opener at (0, 0) and the tile at (3, 0), the opener gets a door "E" and the
        // tile a door "W".
        opener.doors += SideFacing(opener, tile)->letter;
        tile.doors += SideFacing(tile, opener)->letter;
    }

    void CheckReachable(const std::string& number, const TileEntry&) {
        std::vector<TileKey> before{KeyOf(number)};
        // Walks back from the tile through its openers. The list grows during the loop, hence the
        // index, and AddUnique ends circles: if 2 and 3 open only each other, both are visited
        // once and the error follows.
        for (size_t i = 0; i < before.size(); ++i) {
            const TileLayout& tile = *layout.Find(before[i]);
            if (tile.openInStart) return;
            for (const TileKey opener : tile.from) AddUnique(before, opener);
            if (tile.with) AddUnique(before, *tile.with);
        }
        throw DataError("nothing that is open from the start leads to it");
    }

    void MoveFirstTileTo(Vector2Int cell) {
        // Worked out before the loop, which moves the first tile too. From (2, -1) to (0, 0) the
        // shift is (-2, 1), and a tile at (4, -1) goes to (2, 0).
        const Vector2Int shift = cell - layout.tiles[0].cell;
        for (TileLayout& tile : layout.tiles) tile.cell += shift;
        for (Vector2Int& water : layout.water) water += shift;
    }

    LocationFile file;
    int depth;
    Table<std::string, Vector2Int> cells;
    LocationLayout layout;
};

// Looks at the raw Json alone, so searching for a tile does not follow the entrances of every file
// it passes.
bool HoldsTile(const Json& file, TileKey tile) {
    const std::string name = NameOf(tile);
    const std::string& keys = file.At("keys").AsString();
    return name.starts_with(keys) && file.At("tiles").Find(name.substr(keys.size()));
}

/// The world's origin while no location holds that tile.
Vector2Int CellOfEntrance(TileKey entrance, int depth) {
    if (depth > longestEntranceChain) throw DataError("the entrances of the locations form a circle");
    for (const std::string& name : Content::List(locationsFolder)) {
        const Json& file = Content::Load(name);
        // A full Read is needed because the cell is final only after that location's own shift.
        // Find has a hit here, as Read adds each entry of the file's tiles.
        if (HoldsTile(file, entrance)) return LayoutReader(file, depth).Read().Find(entrance)->cell;
    }
    return Vector2Int(0);
}

}  // namespace

bool TileLayout::IsOpenedFrom(TileKey other) const { return Contains(from, other); }

LocationLayout LocationLayout::Parse(const Json& file) { return LayoutReader(file, 0).Read(); }

LocationLayout LocationLayout::Load(const std::string& name) {
    const Json& file = Content::Load(name);
    try {
        return Parse(file);
    } catch (const DataError& error) {
        RethrowIn(name + ".json", error);
    }
}

std::vector<LocationLayout> LocationLayout::All() {
    std::vector<LocationLayout> layouts;
    for (const std::string& name : Content::List(locationsFolder)) {
        // A Load that throws does so before push_back, so a broken file adds no half-read layout.
        Errors::Guard({}, [&] { layouts.push_back(Load(name)); });
    }
    return layouts;
}

// The pointer leads into tiles and holds only while that list is unchanged; null means that there
// is no such tile.
const TileLayout* LocationLayout::Find(TileKey tile) const {
    const auto found = std::ranges::find(tiles, tile, &TileLayout::key);
    return found == tiles.end() ? nullptr : &*found;
}

const TileLayout* LocationLayout::TileAt(Vector2Int cell) const {
    const auto found = std::ranges::find(tiles, cell, &TileLayout::cell);
    return found == tiles.end() ? nullptr : &*found;
}

bool LocationLayout::IsWater(Vector2Int cell) const { return Contains(water, cell); }

const Side* SideFacing(const TileLayout& from, const TileLayout& to) {
    // Only the direction counts: from (0, 0) to (3, 0) the sign is (1, 0), which is east. For (3,
    // 2) it is (1, 1) and for the same cell (0, 0), which match no side and give null.
    const auto side = std::ranges::find(allSides, glm::sign(to.cell - from.cell), &Side::step);
    return side == allSides.end() ? nullptr : &*side;
}

Json CollectBlockerCosts() {
    const std::vector<std::string> names = Content::List(locationsFolder);
    // A mistake is then told in its own file, not in one whose entrance lies in it.
    for (const std::string& name : names) {
        try {
            ReadFile(Content::Load(name));
        } catch (const DataError& error) {
            RethrowIn(name + ".json", error);
        }
    }
    Json::Array openData;
    for (const std::string& name : names) {
        // The loop's reference to the member keeps the whole temporary layout alive until the loop
        // ends.
        for (const TileLayout& tile : LocationLayout::Load(name).tiles) {
            // Tiles without a cost get no entry, so the table does not list every tile.
            if (tile.cost.IsEmpty()) continue;
            SavedResourceData cost;
            cost.SetResource(tile.cost);
            openData.push_back(
                Json::Members{{"index", static_cast<int>(tile.key)}, {"cost", cost.Write(WriteMode::Record)}});
        }
    }
    return Json::Members{{"info", "The costs of the location files"}, {"openData", openData}};
}

}  // namespace scrap
