/*
 * Screenshot logs an error naming the path and returns false, writing no file.
 */
#include "engine/app/null_platform.h"

#include "engine/core/logger.h"

namespace engine {

bool NullPlatform::Screenshot(const std::string& path) {
    Logger::Error("Cannot write screenshot '" + path + "': nothing is drawn without a window");
    return false;
}

}  // namespace engine
