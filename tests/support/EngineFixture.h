#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "support/TestApplication.h"

namespace Tumbo::Testing {

/// A test with a running engine. It fails if a fault or a missing resource was reported and not taken.
class EngineFixture : public testing::Test, public TestApplication {
protected:
    void TearDown() override {
        Shutdown();
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }

    /// A component on a new object of its own.
    template <class T, class... Args>
    static T& Spawn(Args&&... arguments) {
        return Object::Create("Spawned").Add<T>(std::forward<Args>(arguments)...);
    }
};

} // namespace Tumbo::Testing
