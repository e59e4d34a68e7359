/*
 * Passes mission start, failure and completion to whichever publisher SDK is current at the call,
 * handing on the caller's parameters unchanged and keeping no state of its own.
 */
#include "game/publisher/zarn_event.h"

#include "engine/core/component_registry.h"

void ZarnEvent::PushEMissionStart(int missionID, const PublisherSdk::ParameterMap& parameters) {
    PublisherSdk::Current().MissionStarted(missionID, parameters);
}

void ZarnEvent::PushEMissionFailed(const PublisherSdk::ParameterMap& parameters) {
    PublisherSdk::Current().MissionFailed(parameters);
}

void ZarnEvent::PushEMissionComplete(const PublisherSdk::ParameterMap& parameters) {
    PublisherSdk::Current().MissionComplete(parameters);
}

ENGINE_REGISTER_COMPONENT(ZarnEvent, "Game.Publisher.ZarnEvent", "game")
