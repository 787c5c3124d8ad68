/*
 * Pays exponential growth times a base that early levels raise, rounded to whole coins. The
 * failure reward is a share of the already rounded success reward.
 */
#include "level/flow/so_economy.h"

#include "bridge/dvr.h"
#include "platform/fields.h"

namespace Vostrel {

void SO_Economy::Describe(Fields& f) {
    f("growth", growth).Above(0);
    f("tutoLevels", tutoLevels);
    f("baseReward", baseReward).AtLeast(0);
    f("easyLevels", easyLevels);
    f("failRewardDivider", failRewardDivider).Above(0);
}

double SO_Economy::GetSuccessRewardAtLevel(int level) const {
    if (level <= tutoLevels) return 0;
    const int easy = DVR::IsInitialised() ? DVR::EASY_LEVELS() : easyLevels;
    // With the defaults, level 4 has the factor 10 + 16 = 26, and 1.5^4 * 26 = 131.625 pays 132;
    // failing it pays 132 / 4 = 33.
    const int factor = baseReward + (easy > level ? easy - level : 0);
    return std::nearbyint(ToFloat(std::pow(growth, static_cast<float>(level)) * static_cast<float>(factor)));
}

double SO_Economy::GetFailRewardAtLevel(int level) const {
    return std::nearbyint(ToFloat(GetSuccessRewardAtLevel(level)) / static_cast<float>(failRewardDivider));
}

}  // namespace Vostrel
