#pragma once

#include <map>
#include <string>

#include "engine/core/Math.h"

namespace scrap {

/// A linked pair of shaders. Its uniforms can be set while it is in use; unknown ones are ignored.
class Program {
public:
    /// `source` holds both stages, told apart by `VERTEX`; `defines` go before it. Throws when it fails.
    Program(const char* source, const std::string& defines);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Use() const;
    void Set(const char* name, int value);
    void Set(const char* name, float value);
    void Set(const char* name, Vector2 value);
    void Set(const char* name, Vector3 value);
    void Set(const char* name, Vector4 value);
    void Set(const char* name, const glm::mat3& value);
    void Set(const char* name, const Matrix& value);

private:
    int Location(const char* name);

    unsigned id;
    std::map<std::string, int, std::less<>> locations;
};

/// The variants of one shader source, each compiled when first used.
class ProgramVariants {
public:
    explicit ProgramVariants(const char* source) : source(source) {}

    Program& Use(const std::string& defines);

private:
    const char* source;
    std::map<std::string, Program> variants;
};

}  // namespace scrap
