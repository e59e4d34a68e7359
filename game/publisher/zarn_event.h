#pragma once

#include "engine/core/component.h"
#include "game/publisher/publisher_sdk.h"

// Sends mission progress events to the publisher with the caller's parameters.
class ZarnEvent : public engine::Component {
    ENGINE_COMPONENT(ZarnEvent)
  public:
    void PushEMissionStart(int missionID, const PublisherSdk::ParameterMap& parameters);
    void PushEMissionFailed(const PublisherSdk::ParameterMap& parameters);
    void PushEMissionComplete(const PublisherSdk::ParameterMap& parameters);
};
