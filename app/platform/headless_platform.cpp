/*
 * Nothing is drawn without a window, so a screenshot request logs an error naming the file and
 * returns false.
 */
#include "app/platform/headless_platform.h"

#include "engine/core/log.h"

namespace cupslide {

bool HeadlessPlatform::WriteScreenshot(const std::string& file) {
    engine::Debug::LogError("cupslide: " + file +
                            " not written: nothing is drawn without a window");
    return false;
}

}  // namespace cupslide
