#pragma once

#include <vector>

#include "engine/scene/Description.h"

namespace Tessary {

// One kind of enemy in a wave.
struct EnemyGenerateInfo {
    int ID = 0;
    float Rate = 1;
    float FowardGenRate = 0.2f;  // the chance that it is placed ahead of the player

    void Describe(Engine::Description& d) {
        d.Field("ID", ID);
        d.Field("Rate", Rate);
        d.Field("FowardGenRate", FowardGenRate);
    }
};

// One wave: after `Delay`, `GenCount` enemies come every `GenerateGap` seconds until `Duration` is over.
struct Stage_EnemyGenerateInfo {
    float Delay = 0;
    float Duration = 10;
    float GenerateGap = 1;
    int GenCount = 1;
    std::vector<EnemyGenerateInfo> EnemyInfo;

    void Describe(Engine::Description& d) {
        d.Field("Delay", Delay);
        d.Field("Duration", Duration);
        d.Field("GenerateGap", GenerateGap);
        d.Field("GenCount", GenCount);
        d.Field("EnemyInfo", EnemyInfo);
    }
};

}  // namespace Tessary
