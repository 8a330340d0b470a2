/*
 * Turns the winning lines of a spin into line objects on the screen and animates them together
 * with their icons. The base Process clears what an earlier run left, lets GroupLines work out
 * paths and icons, creates one object per path in `lines`, and hands over to the derived
 * AnimateWinLines. One derived class plays all lines at once and is waited for; the other cycles
 * through them in a detached task. That task and Skip share `lines` and the linked cancellation
 * source, so both must cope with the list being emptied during a wait.
 */
#include "slot/pipeline/win_line_processors.h"

#include "platform/text/format.h"
#include "slot/machine/icon_view.h"
#include "slot/machine/win_line_view.h"

namespace slot {
namespace {

constexpr float kLineOffset = 0.1f;

/// Null unless an object shows that cell.
const MachineReelIconViewEntity* FindIcon(const MachineViewEntity& screen, int reel, int row) {
  if (reel < 0 || reel >= std::ssize(screen.Reels)) return nullptr;
  const IconEntities& icons = screen.Reels[reel]->Icons;
  // The row is compared with PositionIndex, not with the place in the vector, so the icons may be
  // stored in any order.
  const auto found = std::ranges::find(icons, row, &MachineReelIconViewEntity::PositionIndex);
  return found != icons.end() && (*found)->InstantiatedIcon ? found->get() : nullptr;
}

/// From the first icon's left edge, through every centre, to the last one's right edge. Empty if an icon is missing.
std::vector<Vec2> PathThrough(const MachineViewEntity& screen, const std::vector<int>& rows) {
  // Three icons 2 units wide, centered at x = 0, 2 and 4, give the x values -1, 0, 2, 4 and 5: one
  // point per icon and two for the outer edges.
  std::vector<Vec2> points;
  for (int reel = 0; reel < std::ssize(rows); ++reel) {
    const auto* icon = FindIcon(screen, reel, rows[reel]);
    if (!icon) return {};
    const Vec2 center = icon->InstantiatedIcon->GetWorldPosition(), toEdge{icon->IconSizeInUnit.x / 2, 0};
    if (reel == 0) points.push_back(center - toEdge);
    points.push_back(center);
    if (reel == std::ssize(rows) - 1) points.push_back(center + toEdge);
  }
  return points;
}

/// The first line of a group keeps its path; the others run above and below it in turn.
std::vector<Vec2> SetApart(std::vector<Vec2> points, size_t indexInGroup) {
  if (indexInGroup == 0) return points;
  // Within a group, index 1 moves up by 0.1 and index 2 down by 0.1. The whole path shifts, so its
  // shape stays the same.
  for (Vec2& point : points) point.y += indexInGroup % 2 == 1 ? kLineOffset : -kLineOffset;
  return points;
}

}  // namespace

BaseWinLinePostProcessor::BaseWinLinePostProcessor(Ref<IAppDebugProvider> appDebugProvider,
                                                   Ref<IWinLineAnimationProvider> provider, Ref<ISlotLoader> slotLoader)
    : appDebugProvider(std::move(appDebugProvider)),
      winLineViewAnimationProvider(std::move(provider)),
      slotLoader(std::move(slotLoader)) {}

bool BaseWinLinePostProcessor::IsAvailable(const SlotViewEntity& entity) const {
  // GroupLines reads WinLinesViewEntity without a check of its own and relies on this one.
  return available && entity.WinLinesViewEntity && !entity.WinLinesViewEntity->WinLines.empty();
}

EntityTask BaseWinLinePostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  // The previous run's registration goes first, so that its token can no longer dispose the
  // provider while this run uses it.
  disposeOnLeave.Dispose();
  // The callback captures the provider and not `this`, so it does not depend on the processor
  // still being alive.
  disposeOnLeave = token.Register([provider = winLineViewAnimationProvider] { provider->Dispose(); });
  // The show ends through the caller's token or through Skip, which cancels this source alone and
  // leaves the caller's token untouched.
  skipCancellationTokenSource = CancellationSource::Linked({token});
  const CancellationToken show = skipCancellationTokenSource.Token();
  RemoveLines();

  const Ref<MachineWinLinesConfig> config = slotLoader->GetWinLinesConfig();
  config->ResetIndex();
  for (const WinLineAnimationData& group : GroupLines(*entity, *config)) {
    for (size_t i = 0; i < group.WinLinesPositions.size(); ++i) {
      const auto line = co_await winLineViewAnimationProvider->CreateWinLineAnimation(show);
      // Without a line object the step ends here, and AnimateWinLines is not reached.
      if (!line) co_return entity;
      line->SetupWinLineIcons(SetApart(group.WinLinesPositions[i], i), config->GetNextColor());
      lines.push_back({line, group.WinLinesIcons[i]});
    }
  }
  co_await AnimateWinLines(show).Until(show);
  co_return entity;
}

std::vector<BaseWinLinePostProcessor::WinLineAnimationData> BaseWinLinePostProcessor::GroupLines(
    const SlotViewEntity& entity, const MachineWinLinesConfig& config) const {
  const MachineViewEntity& screen = *entity.MachineViewEntity;
  std::vector<WinLineAnimationData> groups;
  // Groups stand in the order in which their first row first appears. Wins that begin on rows 1, 0
  // and 1 give a group with the first and third win, then one with the second, and are drawn in
  // that order.
  for (const WinLineViewEntity& won : entity.WinLinesViewEntity->WinLines) {
    const auto line = std::ranges::find(config.WinLines(), won.WinLineId, &WinLineData::winLineId);
    auto path = line == config.WinLines().end() ? std::vector<Vec2>() : PathThrough(screen, line->positionIds);
    // An unknown line id and a missing icon both end in an empty path. Such a line is logged and
    // left out, while the others are still drawn. It also ensures that front() below has an
    // element.
    if (path.empty()) {
      appDebugProvider->LogError(AppDebugProviderChannels::SLOTS, Format("Cannot draw win line {0}", won.WinLineId));
      continue;
    }

    const int firstRow = line->positionIds.front();
    const auto known = std::ranges::find(groups, firstRow, &WinLineAnimationData::firstRow);
    // The reference holds for this pass only, because a later emplace_back may move the groups.
    WinLineAnimationData& group = known == groups.end() ? groups.emplace_back(firstRow) : *known;
    group.WinLinesPositions.push_back(std::move(path));
    // Paths and icon lists grow in the same pass, which is what lets Process pair them by index.
    IconViews& icons = group.WinLinesIcons.emplace_back();
    for (const IconPosition& cell : won.WinLineIconPositions) {
      if (const auto* icon = FindIcon(screen, cell.reelIndex, cell.iconIndex)) {
        icons.push_back(icon->InstantiatedIcon->GetComponent<IMachineReelIconView>());
      }
    }
  }
  return groups;
}

void BaseWinLinePostProcessor::RemoveLines() {
  // The list is emptied before the first Skip call, so anything that runs in response already
  // finds no lines.
  for (const ShownLine& line : std::exchange(lines, {})) {
    if (line.animation) line.animation->Skip();
  }
}

Task<> BaseWinLinePostProcessor::ShownLine::Animate(CancellationToken token) const {
  // The icons run on their own; the returned task follows the line alone.
  for (const auto& icon : icons) icon->Animate().Detach();
  return animation->Animate(std::move(token));
}

void BaseWinLinePostProcessor::ShownLine::RestIcons() const {
  for (const auto& icon : icons) {
    if (icon) icon->SkipAnimations();
  }
}

Task<> AllWinLinesPostProcessor::AnimateWinLines(CancellationToken token) {
  appDebugProvider->Log(Format("Animate All WinLines. Count: {0}", lines.size()));
  // Besides saving work, this guards shows.front() below, which needs at least one element.
  if (lines.empty()) co_return;

  std::vector<Task<>> shows;
  for (const ShownLine& line : lines) shows.push_back(line.Animate(token));
  fxManager->Play(WIN_LINE_SOUND);
  // The first line sets the length of the show. When it is done, RemoveLines skips the rest,
  // however far they have come.
  co_await shows.front().Until(token);
  RemoveLines();
}

bool OneByOneWinLinePostProcessor::IsAvailable(const SlotViewEntity& entity) const {
  // A show in the background is left out when the spin repeats or free spins remain.
  return BaseWinLinePostProcessor::IsAvailable(entity) && !entity.RepeatSpin() &&
         entity.FreeSpinsViewEntity->FreeSpinAmount == 0;
}

EntityTask OneByOneWinLinePostProcessor::Process(Ref<SlotViewEntity> entity, CancellationToken token) {
  // Detached, so the stage goes on at once while the lines keep cycling.
  BaseWinLinePostProcessor::Process(entity, std::move(token)).Detach();
  co_return entity;
}

void OneByOneWinLinePostProcessor::Skip() {
  // Cancelling comes first, to end the running turn. The icons must be put to rest before
  // RemoveLines, which empties the list that names them.
  skipCancellationTokenSource.Cancel();
  for (const ShownLine& line : lines) line.RestIcons();
  RemoveLines();
}

Task<> OneByOneWinLinePostProcessor::AnimateWinLines(CancellationToken token) {
  appDebugProvider->Log(Format("Animate One By One WinLines. Count: {0}", lines.size()));
  for (size_t turn = 0; !lines.empty(); ++turn) {
    // A copy, because RemoveLines may empty `lines` during the wait, and the icons are still
    // needed afterwards. With three lines the turns run 0, 1, 2, 0 and so on, until the list is
    // empty or the token is cancelled.
    const ShownLine line = lines[turn % lines.size()];
    co_await line.Animate(token).Until(token);
    line.RestIcons();
    co_await NextFrame(token);  // a line without a polyline takes no time at all
  }
}

}  // namespace slot
