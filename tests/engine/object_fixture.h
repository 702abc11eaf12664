#pragma once

#include "engine/core/destroy_queue.h"
#include "engine/core/scene.h"
#include "engine/time/time.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {

// A fresh scene and clock for each test.
class ObjectTest : public ::testing::Test {
protected:
    ObjectTest() { Time::Reset(); }
    ~ObjectTest() override { DestroyQueue::Clear(); }
    std::unique_ptr<Scene> scene = std::make_unique<Scene>("Test");
};

}  // namespace engine
