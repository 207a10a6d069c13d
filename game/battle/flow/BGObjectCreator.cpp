/*
 * Fills a rectangle around its object with a random number of randomly chosen pieces, once at
 * start.
 */
#include "game/battle/flow/BGObjectCreator.h"

#include "game/battle/common/Util.h"

namespace Tessary {

void BGObjectCreator::Describe(Engine::Description& d) {
    d.Field("Templates", Templates);
    d.Field("Range_X", Range_X);
    d.Field("Range_Y", Range_Y);
    d.Field("PosZ", PosZ);
    d.Field("Count_Max", Count_Max);
    d.Field("Count_Min", Count_Min);
}

void BGObjectCreator::Validate() const {
    // DrawLook needs a list that is not empty.
    Engine::Require(!Templates.empty(), "expected at least one of Templates");
    Engine::Require(Count_Min <= Count_Max && Count_Max <= 10'000, "expected Count_Min <= Count_Max <= 10000");
}

void BGObjectCreator::OnStart() {
    // All draws come from the cosmetic stream, so scenery does not shift the random course of the
    // run.
    Engine::RandomStream& random = Engine::Random::Cosmetic();
    // The upper bound is exclusive, so + 1 lets Count_Max itself be drawn: 30 to 50 by default.
    for (int left = random.Range(Count_Min, Count_Max + 1); left > 0; --left) {
        Engine::SceneObject& piece = Engine::Instantiate(*Util::DrawLook(Templates), &Owner());
        piece.SetLocalScale(Engine::Vector3(1));
        piece.SetLocalPosition({random.Range(-Range_X, Range_X), random.Range(-Range_Y, Range_Y), PosZ});
    }
}

}  // namespace Tessary
