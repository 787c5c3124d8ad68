#pragma once

#include "kit/namespaces.h"
#include "platform/asset.h"

namespace Vostrel {

/// The coins that a level pays: whole numbers, worked out in single precision, and never above the largest float.
class SO_Economy : public Asset {
public:
    void Describe(Fields& f) override;

    double GetSuccessRewardAtLevel(int level) const;
    double GetFailRewardAtLevel(int level) const;

    float growth = 1.5f;
    int tutoLevels = 3;  // up to this one, levels pay nothing
    int baseReward = 10;
    int easyLevels = 20;  // levels below this pay extra; the remote configuration has its own
    int failRewardDivider = 4;
};

}  // namespace Vostrel
