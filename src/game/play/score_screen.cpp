/*
 * Fills the score table for both players and marks who leads or has won. Once a game manager
 * exists, `Fill` copies the template row of each column as often as needed and then writes the
 * strokes. `UpdateScore` may be called again at any time, as it computes the totals afresh and
 * ends in `ShowMarks`. The quick play variant replaces only the row count and the filling, and
 * shares the totals and marks.
 */
#include "game/play/score_screen.h"

#include <numeric>

#include "engine/ui/text.h"
#include "game/play/game_manager.h"
#include "game/profile/big_manager.h"

namespace pg {
namespace {

// Gives nothing for an index outside the list, such as a hole that has no strokes yet.
std::optional<int> Entry(const std::vector<int>& strokes, int index) {
  return index >= 0 && index < static_cast<int>(strokes.size()) ? std::optional(strokes[index]) : std::nullopt;
}

void ShowText(const Object& column, int row, std::string text) {
  // Rows that the column does not have are skipped.
  if (row < column.ChildCount()) column.Child(row).GetInChildren<ui::Text>()->text = std::move(text);
}

}  // namespace

void ScoreScreen::OnStart() { StartRoutine(Fill()); }

// The tutorials switch their manager on only after the scene has started.
Routine ScoreScreen::Fill() {
  co_await WaitUntil([] { return GameManager::singleton.Get() != nullptr; });
  BuildList();
  UpdateScore();
}

void ScoreScreen::OnLateUpdate() {
  const GameManager* match = GameManager::singleton;
  if (!match || !overlay->IsActive()) return;
  const BigManager& profile = *BigManager::singleton;
  namePlayer->text = OwnName();
  nameEnemy->text = match->onlineGhost ? profile.currentEnemyUsername : "Personal Best";
  backButton->SetActive(match->gameplayCanvas->IsActive());
}

void ScoreScreen::BuildList() { AddRows(GameManager::singleton->bahnen->ChildCount()); }

void ScoreScreen::AddRows(int count) {
  // Starts at 1 because the template itself is row 0; a count of 9 adds eight copies.
  for (int row = 1; row < count; ++row) {
    for (Object* column : {coursesObj.Get(), scoreObj.Get(), scoreEnemyObj.Get()}) {
      Instantiate(column->Child(0).Source(), *column);
    }
    ShowText(*coursesObj, row, "Hole " + std::to_string(row + 1));
  }
}

void ScoreScreen::UpdateScore() {
  const GameManager& match = *GameManager::singleton;
  scoreTotal = scoreEnemyTotal = 0;
  for (int hole = 0; hole < match.bahnen->ChildCount(); ++hole) {
    const std::optional<int> own = Entry(match.hits, hole);
    ShowCell(*scoreObj, hole, own);
    scoreTotal += own.value_or(0);
    // A hole record leaves the opponent's column untouched and their total at 0.
    if (match.recordType == typeOfRecord::HoleRecord) continue;

    // The opponent's strokes count only for holes the player has an entry for. With own strokes 3,
    // 4 and the opponent's 2, 5, 3, the third hole shows "-" and both totals are 7.
    const std::optional<int> enemy = own ? Entry(match.hitsEnemy, hole) : std::nullopt;
    ShowCell(*scoreEnemyObj, hole, enemy);
    scoreEnemyTotal += enemy.value_or(0);
  }
  ShowTotals();
}

void ScoreScreen::ShowCell(const Object& column, int row, std::optional<int> strokes) {
  ShowText(column, row, strokes ? std::to_string(*strokes) : "-");
}

void ScoreScreen::ShowTotals() {
  scoreTotalText->text = std::to_string(scoreTotal);
  scoreEnemyTotalText->text = std::to_string(scoreEnemyTotal);
  ShowMarks();
}

void ScoreScreen::FinishedMatch() {
  // From here on the marks switch from "leading" to "winner", under the same conditions.
  finished = true;
  ShowMarks();
}

void ScoreScreen::ShowMarks() {
  // The totals do not compare without an opponent's strokes, or while a friend has yet to answer a hole.
  const GameManager& match = *GameManager::singleton;
  // In an asynchronous match, three own holes against two answered ones show no mark; a third
  // answer brings the marks back.
  const bool answered = !match.asyncMatch || (!match.hits.empty() && match.hits.size() <= match.hitsEnemy.size());
  const bool comparable = answered && !match.hitsEnemy.empty();
  const auto show = [&](const ui::Text& total, bool lower) {
    const bool ahead = lower && comparable;
    total.Owner().Child(0).SetActive(ahead && !finished);
    total.Owner().Child(1).SetActive(ahead && finished);
  };
  // Both comparisons include equality, so a tie marks both players.
  show(*scoreTotalText, scoreTotal <= scoreEnemyTotal);
  show(*scoreEnemyTotalText, scoreEnemyTotal <= scoreTotal);
}

void ScoreScreenQuickPlay::BuildList() {
  // Rows follow the length of the selection, not the number of holes on the course.
  AddRows(static_cast<int>(BigManager::singleton->currentBahnenSelection.size()));
}

void ScoreScreenQuickPlay::UpdateScore() {
  const GameManager& match = *GameManager::singleton;
  const std::vector<int>& selection = BigManager::singleton->currentBahnenSelection;
  for (int row = 0; row < static_cast<int>(selection.size()); ++row) {
    const std::optional<int> enemy = Entry(match.hits, row) ? Entry(match.hitsEnemy, row) : std::nullopt;
    ShowCell(*scoreObj, row, enemy ? Entry(match.hits, selection[row]) : std::nullopt);
    if (match.recordType != typeOfRecord::HoleRecord) ShowCell(*scoreEnemyObj, row, enemy);
  }
  scoreTotal = std::accumulate(match.hits.begin(), match.hits.end(), 0);
  // Without an opponent's strokes this is 0 and thus never the higher total; the `comparable` test
  // in `ShowMarks` is what withholds the mark.
  scoreEnemyTotal = std::accumulate(match.hitsEnemy.begin(), match.hitsEnemy.end(), 0);
  ShowTotals();
}

}  // namespace pg
