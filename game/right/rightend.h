#pragma once
#include <string>
#include <vector>

#include "game/levels/levelview.h"

// The right pack's end of a picture: once the last piece is repaired, some object images
// give way to a skeletal animation that brings the picture to life (and l10 pours water).
namespace rightend {

struct EndAnimation {
    std::vector<std::string> hidden;  // object images; "paint" is the level picture
    float x = 400, y = 240;
    float speed = 1;
    std::string animation = "animation";
    bool teapot = false;  // in the teapot group, with the fountain
};

// What picture n (1 to 12) does at its end.
const EndAnimation& of(int n);

// Hides the images, then starts the level's animation "res/right/<level>/skeleton.json".
void play(const LevelView& view, const std::string& level, const EndAnimation& end);

// The teapot's fountain: its group at the top of the teapot group, the water and steam
// emitters and their particle types, none of them running yet.
void makeFountain(eng::Group& teapot);
// A skeleton event of the teapot's animation: "startwater" and "stopwater" start and stop
// both emitters; once the particle system has been cleared they do nothing.
void onFountainEvent(const std::string& name);

}  // namespace rightend
