#pragma once

#include <map>
#include <string>

#include "battle/data/unit_type.h"
#include "kit/save/notifying.h"
#include "meta/skins/skin_type.h"

namespace Vostrel {

/// The saved state of one drawable unit.
struct UnitData : Notifying<UnitData> {
    UnitData() = default;
    UnitData(std::string name, int level) : _name(std::move(name)), _level(level) {}
    void Describe(Fields& f);

    int Level() const { return _level; }
    /// Never below 0.
    void SetLevel(int level);
    void lvlUp();
    void lvlDown() { SetLevel(_level - 1); }

    SkinType _skinType = SkinType::Default;  // the equipped skin
    std::string _name = "empty";
    int _level = 1;
};

/// The saved state of one skin.
struct SkinProgressionData {
    static constexpr int LOCKED = -1;

    SkinProgressionData() = default;
    SkinProgressionData(int level, int price) : _currentSkinLevel(level), _skinPrice(price) {}
    void Describe(Fields& f);

    bool unlocked() const { return _currentSkinLevel >= 0; }

    int _currentSkinLevel = 0;
    int _skinPrice = 0;
    bool hasAlreadyBeenEquiped = false;
};

}  // namespace Vostrel

namespace TRAMELGameKit {

/// Everything that is saved about the player. Fields with a leading underscore are written through their setters,
/// which raise `PropertyChanged`; the others are written in place.
struct GameData : Notifying<GameData> {
    using UnitTable = std::map<std::string, UnitData, std::less<>>;

    void Describe(Fields& f);

    int Level() const { return _level; }
    double Coins() const { return _coins; }
    double Gems() const { return _gems; }
    int Tickets() const { return _tickets; }
    int NukeTokens() const { return _nukeTokens; }
    int SpecialTokens() const { return _specialTokens; }
    bool UpgradeUnlocked() const { return _upgradeUnlocked; }
    int Version() const { return _version; }
    UnitTable& UnitDatas() { return _unitDatas; }

    /// Stops at the highest level that a save may hold.
    void SetLevel(int value);
    void SetCoins(double value) { SetField(_coins, value, "Coins"); }
    void SetGems(double value) { SetField(_gems, value, "Gems"); }
    void SetTickets(int value) { SetField(_tickets, value, "Tickets"); }
    void SetNukeTokens(int value) { SetField(_nukeTokens, value, "NukeTokens"); }
    void SetSpecialTokens(int value) { SetField(_specialTokens, value, "SpecialTokens"); }
    void SetUpgradeUnlocked(bool value) { SetField(_upgradeUnlocked, value, "UpgradeUnlocked"); }
    void SetVersion(int value) { SetField(_version, value, "Version"); }
    /// Any other table is a change, even one with the same content.
    void SetUnitDatas(const UnitTable& value);

    int _level = 1;
    double _coins = 0;
    double _gems = 0;
    int _tickets = 0;
    int _nukeTokens = 0;
    int _specialTokens = 0;
    bool initialized = false;  // the first-run unit records have been made
    bool _upgradeUnlocked = false;
    int _version = 1;
    int freeRVCount = 1;
    bool vibrationsEnabled = true;
    bool soundsEnabled = true;
    bool haveCompleteUpgradeTutorial = false;
    bool haveRetryTutorialLevel = false;
    bool haveDoneNukeTutorial = false;
    bool haveDoneSWATTutorial = false;
    int totalFreeNukeUsed = 0;
    bool giftTicketAlreadyGiven = false;
    std::string lastTimeAppWasClosed;
    std::string lastDailyRewardTime;
    bool haveRateTheGame = false;
    bool haveReceiveFirstReview = false;
    bool gotNoAds = false;
    bool gotStarterPack = false;
    bool gotDystopianPack = false;
    bool gotDefenderPack = false;
    UnitTable _unitDatas;
    std::map<UnitType, std::map<SkinType, Vostrel::SkinProgressionData>> SkinProgressionData;
};

}  // namespace TRAMELGameKit
