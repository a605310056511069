#pragma once

#include "engine/scene/Component.h"

namespace scrap {

/// Hosts the routines of callers that are not components, or that must outlive their own scene.
/// It is made on first use and kept for the whole run.
class Coroutines : public Component {
public:
    static constexpr const char* NAME = "[COROUTINE MANAGER]";

    static Coroutines& instance();

    /// `name` lets the routine be stopped without its handle.
    static RoutineHandle StartRoutine(Routine routine, const std::string& name = {});
    static void StopRoutine(const RoutineHandle& handle) { handle.Stop(); }
    static void StopRoutine(const std::string& name);

private:
    static inline Ref<Coroutines> m_instance;

    std::vector<std::pair<std::string, RoutineHandle>> namedRoutines;
};

}  // namespace scrap
