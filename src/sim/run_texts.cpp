/*
 * Puts run events and answers to why a component is on or off into sentences, in either of two
 * languages. Each sentence is a template from one table, picked by its RunText id, with names,
 * rungs or times put into %1 and %2. Event_Sentence tells one change and returns an empty string
 * for one not worth telling. Why_Sentences explains an answer way by way, and Why_Outlined picks
 * the components that go with it. Everything here only reads the circuit and the session.
 */
#include "sim/run_texts.h"

#include <algorithm>
#include <array>

#include "model/partner.h"
#include "model/string_table.h"
#include "schematic/rung_table.h"
#include "sim/sim_common.h"
#include "sim/sim_env.h"

namespace veltro {

namespace {

using Pair = std::array<const char*, 2>;

// The row number is the value of the RunText id, so rows and ids must keep the same order; a row
// put in on one side alone shifts every text after it. A row left out at the end would hold null
// pointers, from which Run_Text cannot build strings. Some first-column texts occur twice because
// the second language tells the event and the lasting state apart.
const std::array<Pair, kRunTextCount> kTexts{{
    {"%1 is pressed", "%1 basıldı"},
    {"%1 is released", "%1 bırakıldı"},
    {"%1 is actuated", "%1 etkilendi"},
    {"%1 is free again", "%1 serbest kaldı"},
    {"%1 pulls in", "%1 çekti"},
    {"%1 drops out", "%1 düştü"},
    {"%1 normally open contact, rung %2, closes", "%1 açık kontağı, basamak %2, kapandı"},
    {"%1 normally open contact, rung %2, opens", "%1 açık kontağı, basamak %2, açıldı"},
    {"%1 normally closed contact, rung %2, opens", "%1 kapalı kontağı, basamak %2, açıldı"},
    {"%1 normally closed contact, rung %2, closes", "%1 kapalı kontağı, basamak %2, kapandı"},
    {"%1: %2 s left", "%1: %2 sn kaldı"},
    {"%1 has run out", "%1 süresini doldurdu"},
    {"%1 starts again from %2 s", "%1 yeniden %2 sn'den başlıyor"},
    {"%1 lights", "%1 yandı"},
    {"%1 goes dark", "%1 söndü"},
    {"Motor contactor %1 (%2) closes", "Motor kontaktörü %1 (%2) kapandı"},
    {"Motor contactor %1 (%2) opens", "Motor kontaktörü %1 (%2) açıldı"},
    {"The motor turns", "Motor dönüyor"},
    {"The motor comes to rest", "Motor durdu"},
    {"Fault: %1", "Arıza: %1"},
    {"The run stops", "Çalıştırma durdu"},
    {"%1 is on: fed through %2.", "%1 enerjili: %2 üzerinden besleniyor."},
    {"%1 is held in by hand.", "%1 elle çekili tutuluyor."},
    {"%1 is off.", "%1 enerjisiz."},
    {"No way from rail to rail passes through %1.",
     "Baradan baraya giden hiçbir yol %1 üzerinden geçmiyor."},
    {"Way %1: %2.", "Yol %1: %2."},
    {"%1 is pressed", "%1 basılı"},
    {"%1 is not pressed", "%1 basılı değil"},
    {"%1 is actuated", "%1 etkilenmiş durumda"},
    {"%1 is not actuated", "%1 etkilenmemiş"},
    {"%1 is pulled in, so its normally closed contact is open",
     "%1 çekmiş, bu yüzden kapalı kontağı açık"},
    {"%1 is dropped out", "%1 düşmüş durumda"},
    {"%1 is counting: %2 s left", "%1 sayıyor: %2 sn kaldı"},
    {"%1 belongs to no coil", "%1 hiçbir bobine ait değil"},
    {"%1 does not conduct (a fault of this lesson)", "%1 akım geçirmiyor (bu dersin arızası)"},
    {"wire segment %1 is broken (a fault of this lesson)",
     "%1 numaralı tel parçası kopuk (bu dersin arızası)"},
    {"Short circuit: the rails are joined through %1 with no coil or lamp.",
     "Kısa devre: baralar %1 üzerinden, arada bobin ya da lamba olmadan birleşiyor."},
    {"The supply is switched off", "Besleme kesildi"},
    {"The supply is switched on again", "Besleme yeniden verildi"},
    {"Way %1: every part on it looks closed, yet no current flows.",
     "Yol %1: üzerindeki her parça kapalı görünüyor, yine de akım geçmiyor."},
    {"%1 is on, though no way to it looks closed.",
     "%1 enerjili, oysa ona giden hiçbir yol kapalı görünmüyor."},
}};

// Seconds as the language writes them: "2.5" or "2,5".
std::string Seconds(std::string text, int lang) {
    // Done only on the way to the screen; comparisons use the text with its point.
    if (lang == 1)
        for (char& ch : text)
            if (ch == '.') ch = ',';
    return text;
}

int Type_Of(const Circuit& c, int i) {
    // An unused slot gives type 0, which the switches below send to their default case.
    return c.k_in_use(i) ? c.k_info[static_cast<std::size_t>(i)].k_type : 0;
}

bool Shown(const Circuit& c, int i) {
    const ImageCtl* img = c.k.find(i);
    return img && img->Visible;
}

std::string State_Sentence(const Circuit& c, const RungTable& rungs, const RunEvent& e, int lang) {
    // The event holds only an index, so type and name are those the circuit has now. A component
    // no longer in use gives no sentence.
    const int t = Type_Of(c, e.k);
    const std::string& name = sim::Name_Of(c, e.k);
    const bool on = e.to == -1;
    // A coil's contacts differ only by where they stand.
    const std::string rung = std::to_string(rungs.of(e.k));
    switch (t) {
    case kStartButton:
    case kStopButton:
    case kJogButton:
        return Run_Text(on ? RunText::Pressed : RunText::Released, lang, name);
    case kBorderKey:
        return Run_Text(on ? RunText::Actuated : RunText::LimitReleased, lang, name);
    case kContactor:
    case kTimeDelayRelay:
    case kInverseTimeDelayRelay:
        return Run_Text(on ? RunText::PullsIn : RunText::DropsOut, lang, name);
    case kOpenSwitch:
        return Run_Text(on ? RunText::MakeCloses : RunText::MakeOpens, lang, name, rung);
    // For a normally closed contact the sense turns round: state -1 means operated and so open, 0
    // means at rest and so closed.
    case kClosedSwitch:
        return Run_Text(on ? RunText::BreakOpens : RunText::BreakCloses, lang, name, rung);
    case kLamp:
        return Run_Text(on ? RunText::LampLights : RunText::LampDark, lang, name);
    default:
        return {};
    }
}

std::string Countdown_Sentence(const Circuit& c, const RunEvent& e, int lang, double before) {
    const std::string& name = sim::Name_Of(c, e.k);
    // Told by comparison with the value before: from 3 to 2 there are 2 s left, from 2 to 5 the
    // relay starts again from 5, and 0 has run out. Zero is tested first, and an unchanged value
    // counts as time left.
    const double now = Val(e.text);
    if (now == 0) return Run_Text(RunText::RunOut, lang, name);
    if (now > before) return Run_Text(RunText::Rearmed, lang, name, Seconds(e.text, lang));
    return Run_Text(RunText::SecondsLeft, lang, name, Seconds(e.text, lang));
}

// Why component i of a way does not conduct now; `seen` tells only what the drawing shows.
std::string Block_Reason(const SimEnv& w, int i, int lang, bool seen) {
    const Circuit& c = w.c;
    const std::string& name = sim::Name_Of(c, i);
    // A fault laid over the component explains the block whatever its state, so it goes first.
    // With `seen` set it is passed over, and the reason comes from the states alone.
    if (!seen && w.sim.session.overrides.overrides_component(i))
        return Run_Text(RunText::LessonFault, lang, name);
    const int t = Type_Of(c, i);
    const int state = c.k_info[static_cast<std::size_t>(i)].state;
    switch (t) {
    case kStartButton:
    case kStopButton:
    case kJogButton:
        return Run_Text(state == -1 ? RunText::IsPressed : RunText::IsNotPressed, lang, name);
    case kBorderKey:
        return Run_Text(state == -1 ? RunText::IsActuated : RunText::IsNotActuated, lang, name);
    case kClosedSwitch:
    case kOpenSwitch: {
        const int coil = sim::Run_Links(w).coil_of(i);
        // Coil 0 means that no coil was found, so this must return before the number is used as an
        // index.
        if (coil == 0) return Run_Text(RunText::NoCoil, lang, name);
        const int coil_state = c.k_info[static_cast<std::size_t>(coil)].state;
        // Coil and contact normally hold the same state. A coil at -1 with its contact still at 0
        // is a contact waiting for its time, and so is the reverse.
        const bool contact_operated = state == -1;
        // A contact that lags its coil is held by the relay's countdown.
        if ((coil_state == -1) != contact_operated)
            return Run_Text(RunText::IsCounting, lang, name, Seconds(sim::Value_Text(c, i), lang));
        // Here contact and coil agree, so the kind of contact gives the reason: a normally closed
        // one blocks because its coil has pulled in, a normally open one because it has dropped
        // out.
        return Run_Text(t == kClosedSwitch ? RunText::IsPulledIn : RunText::IsDroppedOut, lang,
                        name);
    }
    default:
        return Run_Text(RunText::IsNotPressed, lang, name);
    }
}

std::string Way_Names(const Circuit& c, const WhyWay& way, int k) {
    std::string out;
    for (int i : way.comp) {
        // The component asked about is left out, as the sentence already names it. For components
        // 4, 7 and 9 with k = 9, the names of 4 and 7 are joined by a comma.
        if (i == k) continue;
        if (!out.empty()) out += ", ";
        out += sim::Name_Of(c, i);
    }
    return out;
}

} // namespace

const std::string& Run_Text(RunText id, int lang) {
    // Built once, on the first call, and kept to the end of the program, so the reference returned
    // stays valid.
    static const auto kStrings = [] {
        std::array<std::array<std::string, 2>, kRunTextCount> s;
        for (std::size_t n = 0; n < s.size(); ++n)
            s[n] = {kTexts[n][0], kTexts[n][1]};
        return s;
    }();
    // Language 1 takes the second column and any other value the first. An id outside the table
    // throws std::out_of_range.
    return kStrings.at(static_cast<std::size_t>(id))[lang == 1 ? 1 : 0];
}

std::string Run_Text(RunText id, int lang, const std::string& arg1, const std::string& arg2) {
    return StringTable::Arg(Run_Text(id, lang), {arg1, arg2});
}

std::string Run_Time_Text(long tick, int lang) {
    // A tick is a tenth of a second: 37 gives "3.7 s", or "3,7 sn" in language 1. The tick must
    // not be negative, or the remainder would bring its own minus sign.
    std::string s = std::to_string(tick / 10) + (lang == 1 ? "," : ".") + std::to_string(tick % 10);
    return s + (lang == 1 ? " sn" : " s");
}

std::string Run_Seconds_Text(long tick, int lang) {
    // The tenths are cut off, not rounded: tick 39 gives "3 s".
    return std::to_string(tick / 10) + (lang == 1 ? " sn" : " s");
}

std::string Event_Sentence(const Circuit& c, const RungTable& rungs, const RunEvent& e,
                           const RunStates& before, int lang) {
    switch (e.kind) {
    case RunEvent::State:
        // A component whose type has a partner is told only while its image is visible; a hidden
        // one gives an empty sentence.
        if (Has_Partner(Type_Of(c, e.k)) && !Shown(c, e.k)) return {};
        return State_Sentence(c, rungs, e, lang);
    case RunEvent::Countdown:
        // `before` must not have this event applied yet, or the old and new times would be equal
        // and a restart would read as time left. A contact beyond the list counts as 0 before, so
        // a positive time then reads as a restart.
        return Countdown_Sentence(c, e, lang,
                                  static_cast<std::size_t>(e.k) < before.countdown.size()
                                      ? Val(before.countdown[static_cast<std::size_t>(e.k)])
                                      : 0);
    case RunEvent::MotorSlot:
        // Motor slots are stored from 0 and told from 1, so slot index 0 reads as contactor 1. The
        // coil's name comes with the event itself.
        return Run_Text(e.to == -1 ? RunText::SlotCloses : RunText::SlotOpens, lang,
                        std::to_string(e.k + 1), e.text);
    case RunEvent::Motor:
        return Run_Text(e.to == -1 ? RunText::MotorTurns : RunText::MotorRests, lang);
    case RunEvent::Fault:
        return Run_Text(RunText::Fault, lang, e.text);
    case RunEvent::Stopped:
        return Run_Text(RunText::RunStops, lang);
    case RunEvent::Way:
        // Changes of ways are kept for the drawing and give no sentence.
        return {};
    case RunEvent::Supply:
        return Run_Text(e.to == -1 ? RunText::SupplyOff : RunText::SupplyOn, lang);
    }
    return {};
}

std::vector<std::string> Why_Sentences(const SimEnv& w, const WhyAnswer& a, int lang) {
    const Circuit& c = w.c;
    const std::string& name = sim::Name_Of(c, a.k);
    std::vector<std::string> out;
    // Said first and apart from the rest, since a coil held by hand may also be fed through a way.
    if (a.by_hand) out.push_back(Run_Text(RunText::WhyByHand, lang, name));
    const bool seen = a.view == WhyView::Seen;
    if (a.on) {
        // The first way with no blocking component and no broken wire is enough to explain why it
        // is on; the other ways are not told.
        for (const WhyWay& way : a.ways)
            if (way.blocked_at == 0 && way.broken_line == 0) {
                out.push_back(Run_Text(RunText::WhyOn, lang, name, Way_Names(c, way, a.k)));
                return out;
            }
        // Reached only when no way conducts by the answer. A coil held by hand has been explained
        // already, so the puzzle is told only without one.
        if (seen && !a.by_hand) out.push_back(Run_Text(RunText::WhyOnLooksOpen, lang, name));
        return out;
    }
    out.push_back(Run_Text(RunText::WhyOff, lang, name));
    if (a.ways.empty()) out.push_back(Run_Text(RunText::WhyNoWay, lang, name));
    for (const WhyWay& way : a.ways) {
        // Each way gets at most one reason, and a blocking component goes before a broken wire. A
        // way with neither is told only in the Seen view, where it looks closed although the
        // component is off.
        if (way.blocked_at != 0)
            out.push_back(Run_Text(RunText::WhyWay, lang, std::to_string(way.slot),
                                   Block_Reason(w, way.blocked_at, lang, seen)));
        else if (way.broken_line != 0)
            out.push_back(
                Run_Text(RunText::WhyWay, lang, std::to_string(way.slot),
                         Run_Text(RunText::WireBroken, lang, std::to_string(way.broken_line))));
        else if (seen)
            out.push_back(Run_Text(RunText::WhyLooksClosed, lang, std::to_string(way.slot)));
    }
    return out;
}

std::vector<int> Why_Outlined(const WhyAnswer& a) {
    std::vector<int> out;
    for (const WhyWay& way : a.ways) {
        // The same way that Why_Sentences names, here with the asked component included if the way
        // lists it.
        if (a.on && way.blocked_at == 0 && way.broken_line == 0) return way.comp;
        // When off, each blocking component is listed once, in the order of the ways, even if it
        // blocks several. A way stopped only by a broken wire adds nothing, so the list can be
        // empty.
        if (!a.on && way.blocked_at != 0 &&
            std::find(out.begin(), out.end(), way.blocked_at) == out.end())
            out.push_back(way.blocked_at);
    }
    return out;
}

} // namespace veltro
