/*
 * Builds a board of invented rivals and places the player's real score among them. Rivals come
 * from generators seeded with an index plus pseudoSeed, so the same settings give the same rivals
 * each time and nothing has to be saved. CreateLeaderboard sorts the scores, inserts the player
 * and fills the rows; a player below all rivals gets a rank from RankBelowTheBoard instead.
 * LoadUsernamesList must run before, since the rivals' names are picked from its list.
 */
#include "endless/leaderboard/endless_leaderboard.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/fields.h"
#include "platform/random.h"
#include "platform/template.h"
#include "platform/ui_graphics.h"

namespace Vostrel::EndlessMode {

void LeaderboardField::Describe(Fields& f) {
    f("rankText", rankText);
    f("nameText", nameText);
    f("scoreText", scoreText);
}

void LeaderboardField::InitializeField(int rank, std::string_view name, int score) {
    rankText->text = fmt::format("{}.", rank);
    nameText->text = name;
    scoreText->text = fmt::format("WAVE {}", score);
    Owner().SetLocalPosition({});
    Owner().SetLocalScale(1);
}

void LeaderboardField::SetNameColor(Color color) { nameText->color = color; }

void EndlessLeaderboard::Describe(Fields& f) {
    f("maxFields", maxFields).AtLeast(1);
    f("worstLeaderboardRank", worstLeaderboardRank);
    f("leaderboardFieldPrefab", leaderboardFieldPrefab);
    f("leaderBoardContent", leaderBoardContent);
    f("playerLeaderboardField", playerLeaderboardField);
    f("playerFieldColor", playerFieldColor);
    // Must be above zero, because RankBelowTheBoard divides by it.
    f("minScore", minScore).Above(0);
    f("maxScore", maxScore).AtLeast(minScore);
    f("usernames", usernames);
    f("pseudoSeed", pseudoSeed);
}

void EndlessLeaderboard::LoadUsernamesList() {
    // Starts with one empty name, so the list is never empty and back() is valid for the first
    // letter.
    usernamesList.assign(1, "");
    for (const char letter : usernames->text) {
        if (letter == '\t' || letter == '\n') {
            usernamesList.emplace_back();
        } else {
            usernamesList.back() += letter;
        }
    }
}

std::string EndlessLeaderboard::GetRandomPseudo(int index) const {
    return Generator(index + pseudoSeed).Pick(usernamesList);
}

int EndlessLeaderboard::GetRandomScore(int index) const {
    return Generator(index + pseudoSeed).Range(minScore, maxScore);
}

Ref<LeaderboardField> EndlessLeaderboard::AddRow(int score) {
    const auto row = Instantiate(leaderboardFieldPrefab, leaderBoardContent)->Get<LeaderboardField>();
    row->SetScore(score);
    return leaderboardsFields.emplace_back(row);
}

void EndlessLeaderboard::CreateLeaderboard(int playerScore) {
    // Empties the list before the rows are destroyed, so it never holds a destroyed row.
    for (const Ref<LeaderboardField>& row : std::exchange(leaderboardsFields, {})) DestroyNow(row->Owner());
    std::vector<int> scores(maxFields);
    for (int i = 0; i < maxFields; ++i) scores[i] = GetRandomScore(i);
    std::ranges::sort(scores, std::greater());
    // The player stands above the rivals with the same score.
    const int place = static_cast<int>(std::ranges::lower_bound(scores, playerScore, std::greater()) - scores.begin());
    const bool isOnBoard = place < maxFields;
    if (isOnBoard) scores.insert(scores.begin() + place, playerScore);

    for (int i = 0; i < std::ssize(scores); ++i) {
        // Off the board, place equals maxFields and no row has that index, so no row gets the
        // player's name.
        AddRow(scores[i])->InitializeField(i + 1, i == place ? GetPlayerPseudo() : GetRandomPseudo(i), scores[i]);
    }
    if (isOnBoard) leaderboardsFields[place]->SetNameColor(playerFieldColor);
    playerLeaderboardField->InitializeField(isOnBoard ? place + 1 : RankBelowTheBoard(playerScore), GetPlayerPseudo(),
                                            playerScore);
}

int EndlessLeaderboard::RankBelowTheBoard(int playerScore) const {
    // The further below minScore, the worse the rank. With minScore 10, worstLeaderboardRank 1000
    // and a score of 4, the shortfall is 0.6 and worst is 600, so the rank is drawn between 300
    // and 600.
    const float shortfall = static_cast<float>(minScore - playerScore) / static_cast<float>(minScore);
    const int worst = RoundToInt(shortfall * static_cast<float>(worstLeaderboardRank));
    Generator afterLastRival(maxFields - 1 + pseudoSeed);
    // Discards the draw that gave the last rival its score, so the rank comes from the next one.
    // The seed is fixed, so the same score keeps the same rank.
    afterLastRival.Range(minScore, maxScore);
    return std::max(afterLastRival.Range(worst / 2, worst), maxFields + 1);
}

}  // namespace Vostrel::EndlessMode
