/*
 * Owns the one SDK of the run and creates the recording one on first demand.
 */
#include "game/publisher/publisher_sdk.h"

#include "game/publisher/recording_publisher_sdk.h"

namespace {

std::unique_ptr<PublisherSdk>& Installed() {
    // A function-local static is built on first use, so calls during static initialisation find it
    // ready.
    static std::unique_ptr<PublisherSdk> sdk;
    return sdk;
}

}  // namespace

PublisherSdk& PublisherSdk::Current() {
    auto& sdk = Installed();
    if (!sdk) sdk = std::make_unique<RecordingPublisherSdk>();
    return *sdk;
}

void PublisherSdk::Use(std::unique_ptr<PublisherSdk> sdk) {
    // The previous SDK is destroyed here, so a reference obtained earlier from Current() must not
    // be kept across this call.
    Installed() = std::move(sdk);
}
