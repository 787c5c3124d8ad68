/*
 * Builds a small stage of pedestals from JSON, steps the world and checks what a platform shows
 * once it is upgraded and locked. The fixture adds the pedestal template before a stage is made
 * from it. MakeStage then gives the manager a list of platforms, and the test reaches them by unit
 * name through the manager's Instance.
 */
#include "meta/stage/upgrade_manager.h"
#include "meta/stage/upgrade_platform.h"
#include "platform/animation.h"
#include "platform/particles.h"
#include "support/test_world.h"

namespace {

using namespace Vostrel;

class UpgradeStage : public TestWorld {
public:
    UpgradeStage() {
        AddFile("templates/pedestal.json", R"({
            "UpgradePlatform": {
                "unitName": "Police", "units": ["One", "Two", "Three"], "spawnParticles": "Dust", "upgradeParticles": "Stars",
                "cylinderMesh": ".", "lockTransform": "Lock", "unlockTransform": "Open",
                "unlockMat": {}, "lockMat": {"colors": {"_BaseColor": "black"}}},
            "ModelRenderer": {"model": {"parts": {"base": {"cylinder": [2, 0.4]}}}},
            "children": {
                "One": {}, "Two": {}, "Lock": {}, "Open": {},
                "Three": {"ModelRenderer": {"model": "models/people/person"}, "Animator": {"graph": {
                    "parameters": {"Victory": "Trigger"}, "states": {"Idle": {}, "Victory": {}},
                    "transitions": [{"to": "Victory", "when": ["Victory"]}]}}},
                "Dust": {"ParticleEffect": {"playOnEnable": false, "bursts": [{"count": 8}]}},
                "Stars": {"ParticleEffect": {"playOnEnable": false, "bursts": [{"count": 8}]}}}})");
    }

    // The argument is a JSON array pasted in as text, such as ["A"]. Both A and B are made
    // whatever it lists, and both take the unit name Police from the template.
    Ref<Object> MakeStage(std::string_view platforms) {
        return Make(R"({"UpgradeManager": {"vCamUpgrade": "Camera", "scenePivot": ".", "upgradePlatforms": )" +
                    std::string(platforms) + R"(}, "children": {"Camera": {"VirtualCamera": {}},
                    "A": {"extends": "templates/pedestal"}, "B": {"extends": "templates/pedestal"}}})");
    }
};

TEST_F(UpgradeStage, APlatformUpgradesToItsLastModelAndCheers) {
    EXPECT_FALSE(MakeStage(R"(["A"])")->Find("Camera")->IsActive());
    Step();
    const auto stand = UpgradeManager::Instance()->GetPlatform("Police");
    const Object& parts = stand->Owner();
    EXPECT_FALSE(parts.Find("Three")->IsActive());
    // Five calls for three units run past the end, so the level checked below must stop at 3.
    for (int i = 0; i < 5; ++i) stand->UpgradeUnit();
    stand->SetUnitGrade(1, true);
    stand->LockPlatform(true);
    Step(2);

    EXPECT_EQ(stand->CurrentUnitLevel, 3);
    // One and Two give way to the last model, while Open is hidden because the platform is locked.
    for (const char* hidden : {"One", "Two", "Open"}) EXPECT_FALSE(parts.Find(hidden)->IsActive()) << hidden;
    EXPECT_EQ(parts.Find("Three")->Get<Animator>()->CurrentState(), "Victory");
    EXPECT_TRUE(parts.Find("Stars")->Get<ParticleEffect>()->IsPlaying());
    // Red is 0 because lockMat sets a black _BaseColor; unlockMat sets no colour.
    EXPECT_EQ(parts.Get<ModelRenderer>()->material->MainColor().r, 0);
    EXPECT_THROW(UpgradeManager::Instance()->GetPlatform("Truck"), std::exception);
}

// The template names both pedestals Police. One error is expected, with no Step needed to raise
// it.
TEST_F(UpgradeStage, TwoPlatformsOfOneNameAreAnError) {
    MakeStage(R"(["A", "B"])");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Police")));
}

}  // namespace
