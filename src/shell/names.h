// Every named control and timer of the game window, so that handlers can
// reach them as g.c.labTachometr or g.t.tJedem.
#pragma once

#define KZ_CONTROLS(X)                                                                                            \
  X(Krajina5) X(Krajina3) X(Krajina1) X(Krajina6) X(Krajina4) X(Krajina2) X(imgVlak) X(imgPanelDolni)               \
  X(imgPanelHorni) X(Silnice2) X(Silnice1) X(Krizovatka) X(Chodec1) X(Chodec2) X(Chodec3) X(Chodec4) X(Chodec5)    \
  X(Chodec6) X(Zastavka2) X(Chodec7) X(Semafor2) X(Semafor1) X(labVzdalenost) X(labAkcelerace) X(Oznaceni1)         \
  X(Oznaceni2) X(labTachometr) X(imgZnacka) X(imgAuto1) X(imgAuto2) X(imgAuto3) X(imgAuto4) X(imgAuto5)            \
  X(MainAutobus) X(Dvere1) X(Kolo1) X(Dvere2) X(Kolo2) X(Dvere3) X(labCekajicich) X(imgPeople) X(Zastavka1)         \
  X(labVystupujici) X(labPasazeru) X(Chodec8) X(Chodec9) X(Chodec10) X(Chodec11) X(Chodec12) X(Chodec13)            \
  X(Chodec14) X(labNazev) X(labHodiny) X(labMinuty) X(labSekundy) X(labTecka) X(labDvojtecka) X(labLinka)           \
  X(labInformace) X(dzk) X(labVuz) X(CGauge1) X(imgJizdniRad) X(btnClose) X(btnMenu) X(BitBtn3) X(BitBtn2)          \
  X(btnDvere) X(btnAlarm) X(btnPlyn) X(btnBrzda) X(MainMenu) X(imgMainMenu) X(Label2) X(Label4) X(Label6)           \
  X(Kampan) X(imgKampan) X(Label5) X(Label8) X(Image3) X(Label1) X(btnMise7) X(btnMise6) X(btnMise1) X(btnMise4)    \
  X(btnMise2) X(btnMise3) X(btnMise5) X(btnMise8) X(Button1) X(btnMise9) X(Memo1) X(BitBtn1) X(panPoznamka)        \
  X(Button2) X(Vyhodnoceni) X(Label9) X(Label10) X(labHodinyPlan) X(labMinutyPlan) X(labSekundyPlan) X(Label19)     \
  X(Label20) X(BitBtn13) X(panMapa) X(imgMapa) X(Shape1) X(memoSave) X(editSave) X(panCredits) X(Label3) X(Image4)  \
  X(Image5) X(Label11) X(Label12) X(Label13) X(Label14) X(Label15) X(Label16) X(Label17) X(Label18) X(Image6)       \
  X(Image7) X(Image8) X(Image9) X(BitBtn4)                                                                         \
  /* ours: the live delay, the shift report, the best results */                                                   \
  X(panZpozdeni) X(labZpozdeni) X(labPresnost) X(panDalsi) X(labDalsiPlan) X(panVykaz) X(labVykaz) X(labVykazPrijezd)           \
  X(labVykazHlavicka1) X(labVykazHlavicka2) X(labVykazHlavicka3) X(labVykazHlavicka4) X(memoVykazZastavky)          \
  X(memoVykazPlan) X(memoVykazOdjezd) X(memoVykazOdchylka) X(labVykazCestujici) X(labVykazVcas) X(labVykazRychlost) \
  X(labVykazBrzdeni) X(labVykazSkore) X(labVykazHvezdy) X(labVykazRekord) X(labRekord1) X(labRekord2) X(labRekord3) \
  X(labRekord4) X(labRekord5) X(labRekord6) X(labRekord7) X(labRekord8) X(labRekord9)                            \
  /* ours: the way on for a new player */                                                                        \
  X(btnVykazDalsi) X(btnVykazZnovu) X(panCekaMenu) X(memoZamceno) X(btnZnovu) X(panPlynCeka) X(labPlynCeka1)        \
  X(labPlynCeka2) X(panHlasitost)                                                                                 \
  X(panPauza) X(labPauza) X(labPauza1) X(labPauza2) X(labPauza3) X(labPauza4) X(labPauza5) X(labPauza6)            \
  X(labPauza7) X(labPauza8) X(labPauza9) X(btnPokracovat) X(btnHlavniMenu) X(imgLampaDvere) X(imgLampaSemafor)   \
  X(panPricina)                                                                                                   \
  /* ours: the drive aids and their switches in the pause */                                                     \
  X(imgStopCara) X(imgLimit) X(imgZonaDveri) X(imgStani) X(panRada) X(panZrychleni) X(panTempo) X(labNastaveni) X(btnPomoc) X(btnRady) X(btnModerni) X(btnZrychleni) X(labPauza10)  \
  /* ours: watching a recorded drive, and the best run's ghost */                                                \
  X(btnVykazZaznam) X(btnZaznamRekordu) X(imgDuch) X(btnDuch) X(panProtiRekordu) X(labProtiRekordu)

#define KZ_TIMERS(X) \
  X(tJedem) X(tKontrola1) X(tKrajina) X(tDvere) X(tZpomalovani) X(tAuta) X(tNastup) X(tVystup) X(tVystraha) X(tVlak)

// The game variables: name, initial value. servingTerminus is ours: 1 while
// the doors serve the mission's last stop, where nobody boards. So is what
// follows it: the shift against the timetable (delays in seconds, the last
// departure's first) and its score.
#define KZ_VARS(X)                                                                                                \
  X(throttle, 0) X(speedKmh, 0) X(speedLimit, 80) X(warningTicks, 0) X(distance, 0) X(routeStage, 1)             \
  X(stopPhase, 0) X(crossingPhase, 0) X(signPhase, 0) X(wheelFrame, 0) X(lightCycleTicks, 1) X(walkFrame, -1)    \
  X(pedestrianRespawnX, 3000) X(clockHours, 0) X(clockMinutes, 0) X(clockSeconds, 0) X(carKind1, 0)              \
  X(carKind2, 0) X(carKind3, 0) X(carKind4, 0) X(carKind5, 0) X(doorState, 0) X(doorTicks, 0) X(stopIndex, 1)    \
  X(passengerCount, 0) X(alightingCount, 0) X(waitingCount, 0) X(missionNumber, 0) X(busSkin, 0)                 \
  X(unlockedLevel, 1) X(servingTerminus, 0) X(lastDelay, 0) X(stopsDeparted, 0) X(stopsOnTime, 0)              \
  X(stopsMissed, 0) X(boardedCount, 0) X(overSpeedHalfSeconds, 0) X(overSpeedWarnings, 0) X(harshStops, 0)    \
  X(shiftScore, 0) X(shiftStars, 0) X(newBest, 0)
