#pragma once
// The motion rules scroll views and page scrollers share.
namespace Engine {

// Critically damped approach of `current` to `target` taking about `smoothTime` seconds;
// `velocity` carries over between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

// How far content dragged `overStretch` past its edge is drawn: less and less the further it
// goes, never more than `viewSize`.
float RubberDelta(float overStretch, float viewSize);

}  // namespace Engine
