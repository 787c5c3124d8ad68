#pragma once

#include <string>
#include <vector>

#include "kit/namespaces.h"
#include "platform/asset.h"
#include "screens/declarations.h"

namespace Vostrel::EndlessMode {

/// One row of the board.
class LeaderboardField : public Component {
public:
    void Describe(Fields& f) override;
    void InitializeField(int rank, std::string_view name, int score);
    void SetScore(int score) { Score = score; }
    void SetNameColor(Color color);

    int Score = 0;
    Ref<Label> rankText, nameText, scoreText;
};

/// The player among invented rivals, who are the same every time. It leaves the shared random generator as it was.
class EndlessLeaderboard : public Component {
public:
    void Describe(Fields& f) override;

    /// Splits at every tab and line feed; empty pieces are names too.
    void LoadUsernamesList();
    /// In place of the board that was there.
    void CreateLeaderboard(int playerScore);
    std::string GetRandomPseudo(int index) const;
    int GetRandomScore(int index) const;
    static std::string GetPlayerPseudo() { return "PLAYER (click to change pseudo)"; }

    std::vector<Ref<LeaderboardField>> leaderboardsFields;  // best first
    Ref<LeaderboardField> playerLeaderboardField;           // apart from the list

private:
    void Loaded() override { LoadUsernamesList(); }
    Ref<LeaderboardField> AddRow(int score);
    int RankBelowTheBoard(int playerScore) const;

    int maxFields = 99;  // rivals
    int worstLeaderboardRank = 999;
    Ref<Template> leaderboardFieldPrefab;
    Ref<Object> leaderBoardContent;
    Color playerFieldColor;
    int maxScore = 0, minScore = 0;  // of the rivals; the first is excluded
    Ref<TextAsset> usernames;
    std::vector<std::string> usernamesList;
    int pseudoSeed = 0;
};

}  // namespace Vostrel::EndlessMode
