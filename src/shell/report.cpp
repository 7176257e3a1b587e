#include "shell/report.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shell/game.h"
#include "shell/punctuality.h"
#include "shell/watch.h"

namespace kz {

namespace {

constexpr std::uint32_t kOnTimeGreen = 0x46DC46, kEarlyAmber = 0xFFB020, kLateRed = 0xFF4A3A, kPale = 0xB8C0D0;

std::uint32_t verdictColor(Verdict v) {
  switch (v) {
    case Verdict::OnTime:
      return kOnTimeGreen;
    case Verdict::Early:
      return kEarlyAmber;
    case Verdict::Late:
    case Verdict::Missed:
      return kLateRed;
  }
  return kPale;
}

// The first stop of the shift not yet left, or none after the last. A stop
// whose scenery has gone by with the doors shut is left too.
int nextStop(const Game& g) {
  const ShiftLog& log = g.shift;
  for (int i = std::max(log.current, 0); i < log.served(); ++i) {
    const bool gone = i == log.current && g.v.stopPhase <= 0;
    if (!log.stops[static_cast<std::size_t>(i)].departure && !gone) return i;
  }
  return -1;
}

// Every stop of the timetable is left, but the evaluation counts closings of
// the doors: after a stop driven past it still waits for as many stops as
// were missed. Czech counts one, two to four, and five or more differently.
std::string closingsToGo(const Game& g) {
  const int left = g.shift.mission->lastStop + 1 - g.v.stopIndex;
  if (left <= 0) return "";
  const char* word = left == 1 ? "zastávka" : left < 5 ? "zastávky" : "zastávek";
  return "do konce směny ještě " + std::to_string(left) + " " + word;
}

std::string resultText(const BestResult& r) { return starText(r.stars) + " " + std::to_string(r.score); }

ShiftTotals totalsOf(const Game& g) {
  ShiftTotals t;
  for (int i = 0; i < g.shift.served(); ++i) t.delays.push_back(departureDelay(g.shift, i));
  t.overSpeedHalfSeconds = g.v.overSpeedHalfSeconds;
  t.overSpeedWarnings = g.v.overSpeedWarnings;
  t.harshStops = g.v.harshStops;
  return t;
}

void fillStopRows(Game& g) {
  std::vector<std::string> names, planned, departed, delays;
  const ShiftLog& log = g.shift;
  for (int i = 0; i < log.served(); ++i) {
    const StopTimes& t = log.stops[static_cast<std::size_t>(i)];
    const std::optional<int> delay = departureDelay(log, i);
    names.emplace_back(g.line.stops()[i].name);
    planned.push_back(formatClock(t.planned, false));
    departed.push_back(t.departure ? formatClock(*t.departure) : "—");
    delays.push_back((delay ? formatDelay(*delay) + " " : std::string()) + verdictWord(judge(delay)));
  }
  g.c.memoVykazZastavky->setLines(std::move(names));
  g.c.memoVykazPlan->setLines(std::move(planned));
  g.c.memoVykazOdjezd->setLines(std::move(departed));
  g.c.memoVykazOdchylka->setLines(std::move(delays));
}

void fillSummary(Game& g) {
  const ShiftLog& log = g.shift;
  const Vars& v = g.v;
  const StopTimes& last = log.stops[static_cast<std::size_t>(log.served() - 1)];
  std::string arrival = "Příjezd na konečnou " + std::string(g.line.lastStopOf(*log.mission).name) + ": ";
  arrival += last.arrival
                 ? formatClock(*last.arrival) + " (" + formatDelay(delayBetween(last.planned, *last.arrival)) + ")"
                 : "—";
  arrival += ", plán " + formatClock(last.planned);
  g.c.labVykazPrijezd->setCaption(arrival);
  g.c.labVykazCestujici->setCaption("Přepraveno cestujících: " + std::to_string(v.boardedCount));
  const int share = log.served() ? (100 * v.stopsOnTime + log.served() / 2) / log.served() : 0;
  g.c.labVykazVcas->setCaption("Odjezdy včas: " + std::to_string(v.stopsOnTime) + " z " + std::to_string(log.served()) +
                               " (" + std::to_string(share) + " %)");
  const int over = v.overSpeedHalfSeconds;
  g.c.labVykazRychlost->setCaption("O 10 km/h a víc nad limit: " + std::to_string(over / 2) + (over % 2 ? ",5" : "") +
                                   " s, varování: " + std::to_string(v.overSpeedWarnings));
  g.c.labVykazBrzdeni->setCaption("Prudká brzdění: " + std::to_string(v.harshStops));
}

}  // namespace

void showLiveDelay(Game& g) {
  const ShiftLog& log = g.shift;
  Control& delay = *g.c.labZpozdeni;
  Control& word = *g.c.labPresnost;
  if (log.mission && log.departedOnce) {
    const Verdict verdict = judge(g.v.lastDelay);
    delay.setCaption(formatDelay(g.v.lastDelay));
    word.setCaption(verdictWord(verdict));
    delay.setFontColor(verdictColor(verdict));
    word.setFontColor(verdictColor(verdict));
  } else {
    delay.setCaption("–:––");
    word.setCaption("jízdní řád");
    delay.setFontColor(kPale);
    word.setFontColor(kPale);
  }
  // The next stop by the timetable, named: after a stop driven past it has
  // moved on, while the design's header still counts closings.
  const int next = log.mission ? nextStop(g) : -1;
  Control& plan = *g.c.labDalsiPlan;
  if (next >= 0)
    plan.setCaption("další: " + std::string(g.line.stops()[next].name) + " " +
                    formatClock(log.stops[static_cast<std::size_t>(next)].planned, false));
  else
    plan.setCaption(log.recording() ? closingsToGo(g) : "");
  // Centred in the box whatever the width of the text.
  for (Control* c : {&delay, &word}) c->setLeft(clampToInt((std::int64_t{g.c.panZpozdeni->width()} - c->width()) / 2));
  // The line sits on a tab above the box, as wide as it and flush right.
  Control& tab = *g.c.panDalsi;
  const Control& box = *g.c.panZpozdeni;
  tab.setVisible(!plan.caption().empty());
  tab.setWidth(std::max(plus(plan.width(), 10), box.width()));
  tab.setLeft(clampToInt(std::int64_t{box.left()} + box.width() - tab.width()));
  plan.setLeft(clampToInt(std::int64_t{tab.width()} - plan.width() - 5));
  // Ours: the gap to the best run, on a tab left of that one; green ahead of it.
  const std::optional<int> gap = ghostGap(g);
  Control& rival = *g.c.panProtiRekordu;
  Control& gapLine = *g.c.labProtiRekordu;
  rival.setVisible(gap.has_value());
  if (gap) {
    gapLine.setCaption(gapText(*gap));
    gapLine.setFontColor(*gap < 0 ? kOnTimeGreen : *gap > 0 ? kLateRed : kPale);
    rival.setWidth(plus(gapLine.width(), 10));
    rival.setLeft(clampToInt(std::int64_t{tab.left()} - rival.width() - 2));
  }
}

void showShiftReport(Game& g) {
  ShiftLog& log = g.shift;
  if (!log.recording()) return;
  log.finished = true;
  const Mission& m = *log.mission;
  g.c.labVykaz->setCaption("Výkaz směny " + std::to_string(m.number) + " · linka " + m.line);
  fillStopRows(g);
  fillSummary(g);
  Vars& v = g.v;
  v.shiftScore = scoreOf(totalsOf(g));
  v.shiftStars = starsFor(v.shiftScore);
  g.c.labVykazSkore->setCaption("Skóre " + std::to_string(v.shiftScore) + " ze 100");
  g.c.labVykazHvezdy->setCaption(starText(v.shiftStars));
  // Another game may have kept results since start-up: the file as it is
  // now says what the record is. One that cannot be read now is left alone.
  if (!g.keepResultsFile) {
    g.keepResultsFile = true;
    g.attempt([&g] {
      mergeResults(g.best, loadBestResults(g.assets, g.resultsPath));
      g.keepResultsFile = false;
    });
  }
  const std::optional<BestResult> before = g.best[static_cast<std::size_t>(m.number - 1)];
  v.newBest = recordResult(g.best, m.number, {v.shiftScore, v.shiftStars}) ? 1 : 0;
  g.c.labVykazRekord->setCaption(v.newBest ? "Nový rekord!" : "Rekord: " + resultText(*before));
  g.c.panVykaz->show();
  if (v.newBest && !g.keepResultsFile) g.attempt([&] { saveBestResults(g.assets, g.resultsPath, g.best); });
  showBestResults(g);
  g.recording.shiftFinished(g);
  showWatchButtons(g);
}

void hideShiftReport(Game& g) { g.c.panVykaz->hide(); }

void showBestResults(Game& g) {
  Control* labels[] = {g.c.labRekord1, g.c.labRekord2, g.c.labRekord3, g.c.labRekord4, g.c.labRekord5,
                       g.c.labRekord6, g.c.labRekord7, g.c.labRekord8, g.c.labRekord9};
  for (std::size_t i = 0; i < std::size(labels); ++i) labels[i]->setCaption(g.best[i] ? resultText(*g.best[i]) : "");
}

}  // namespace kz
