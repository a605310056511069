#include "framework/console/QAConsole.h"

#include "engine/core/RunLocal.h"

namespace scrap {
namespace {

struct ConsoleState {
    Ref<QAConsole> instance;
    bool isInterEnabled = false;
    bool isRewardedEnabled = false;
};

}  // namespace

REGISTER_TYPE(QAConsole);

QAConsole* QAConsole::Instance() { return RunLocal<ConsoleState>().instance.Get(); }

bool& QAConsole::IsInterEnabled() { return RunLocal<ConsoleState>().isInterEnabled; }

bool& QAConsole::IsRewardedEnabled() { return RunLocal<ConsoleState>().isRewardedEnabled; }

void QAConsole::OnCreate() { RunLocal<ConsoleState>().instance = this; }

}  // namespace scrap
