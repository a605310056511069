#pragma once

#include <exception>
#include <string>
#include <vector>

#include "engine/core/Ref.h"

/// Defects: escaped exceptions and mistakes in content. The game goes on, but a test or playtest fails.
namespace scrap::Errors {

void Report(const std::string& message);
/// Reports an exception with the path of the object that `source` belongs to.
void Report(const std::exception& error, const Tracked* source);

/// How many were reported since the last `Take`. The count survives a restart of the application.
int Count();
/// The messages so far (the first few hundred), which are then forgotten.
std::vector<std::string> Take();

/// Runs `work`; an exception ends only that work.
template <class Work>
void Guard(Ref<const Tracked> source, Work&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Report(error, source.Get());
    }
}

}  // namespace scrap::Errors
