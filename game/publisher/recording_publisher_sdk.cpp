/*
 * Turns publisher calls into lines appended to a log file and, for the two full-screen adverts, a
 * timed placeholder followed by the caller's callback. Each operation goes through Record first,
 * so an advert's line is written before its placeholder appears. ShowAdvert then leaves hiding the
 * placeholder and calling back to a scheduled task.
 */
#include "game/publisher/recording_publisher_sdk.h"

#include <chrono>
#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "game/publisher/advert_placeholder.h"
#include "lib/serialisation/read_write_data_json.h"

namespace {

// gmtime_r fills the local struct rather than a shared static one. With a four-digit year the text
// takes 20 characters and a terminator, well inside the 32 bytes.
std::string UtcNow() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path RecordingPublisherSdk::LogPath() {
    return Wyx::Json::ReadWriteDataJson::DataFolder() / kLogFile;
}

void RecordingPublisherSdk::Record(const char* operation, nlohmann::ordered_json details) {
    nlohmann::ordered_json line = {{"time", UtcNow()}, {"operation", operation}};
    // ordered_json keeps insertion order, so details land after the two fixed fields; a detail
    // named "time" or "operation" would overwrite the fixed value in place.
    for (auto& [key, value] : details.items()) line[key] = value;
    const auto path = LogPath();
    std::error_code ec;
    // The error code is not read: if the folder is missing, opening the file fails and the stream
    // check below catches it.
    std::filesystem::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::app);
    out << line.dump() << '\n';
    // Pushes the buffered text out now, so that a failed write shows in the stream state tested
    // next.
    out.flush();
    // warned_ limits this to one warning per object, however many calls fail.
    if (!out && !warned_) {
        warned_ = true;
        engine::Debug::LogWarning("publisher log " + path.string() + " cannot be written");
    }
}

void RecordingPublisherSdk::ShowAdvert(const char* kind, const std::string& location,
                                       std::function<void()> done) {
    AdvertPlaceholder::Show({kind, location});
    // The closure owns the callback and does not capture `this`, so it does not need this object
    // when it runs.
    engine::Scheduler::Realtime(AdvertPlaceholder::kMilliseconds, [done = std::move(done)] {
        // Hiding comes first, so a callback that opens another advert does not get the new
        // placeholder hidden.
        AdvertPlaceholder::Hide();
        if (done) done();
    });
}

void RecordingPublisherSdk::CoreSetUp() {
    Record("CoreSetUp");
}

void RecordingPublisherSdk::BannerShow() {
    Record("BannerShow");
}

void RecordingPublisherSdk::BannerHide() {
    Record("BannerHide");
}

void RecordingPublisherSdk::InterstitialShow(const std::string& location,
                                             std::function<void()> onContinue) {
    Record("InterstitialShow", {{"location", location}});
    ShowAdvert("interstitial", location, std::move(onContinue));
}

bool RecordingPublisherSdk::RewardedReady() {
    Record("RewardedReady", {{"ready", true}});
    return true;
}

void RecordingPublisherSdk::RewardedShow(const std::string& location,
                                         std::function<void(bool)> onResult) {
    Record("RewardedShow", {{"location", location}});
    ShowAdvert("rewarded", location, [onResult = std::move(onResult)] {
        // ShowAdvert sees a wrapper that is never empty, so an empty onResult has to be caught
        // here.
        if (onResult) onResult(true);
    });
}

void RecordingPublisherSdk::MissionStarted(int mission, const ParameterMap& parameters) {
    Record("MissionStarted", {{"mission", mission}, {"parameters", parameters}});
}

void RecordingPublisherSdk::MissionFailed(const ParameterMap& parameters) {
    Record("MissionFailed", {{"parameters", parameters}});
}

void RecordingPublisherSdk::MissionComplete(const ParameterMap& parameters) {
    Record("MissionComplete", {{"parameters", parameters}});
}
