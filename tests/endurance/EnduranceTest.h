#pragma once

#include <gtest/gtest.h>

#include "engine/core/Errors.h"
#include "engine/core/Log.h"

namespace scrap {

/// For tests that start the game many times, each with drivers of its own. The log stays quiet, and any reported
/// error fails the test.
class EnduranceTest : public testing::Test {
protected:
    ~EnduranceTest() override {
        ExpectNoErrors();
        Log::SetSink(usualSink);
    }

    static void ExpectNoErrors() {
        for (const std::string& error : Errors::Take()) ADD_FAILURE() << error;
    }

private:
    Log::Sink usualSink = Log::SetSink([](Log::Level, std::string_view) {});
};

}  // namespace scrap
