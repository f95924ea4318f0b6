// The player's lifetime play records: time in the dungeon, battles, escapes, expeditions,
// the deepest floor, steps, forge jobs, boxes, money earned and spent, items thrown away,
// and whether some equipment was worked down to -99. Callers raise them; nothing resets them.
#pragma once
#include "core/save/JsonRecord.h"

class RecordClass {
public:
    // Frames of play time stop growing here.
    static constexpr int kPlayTimeLimit = 2147483646;

    int PlayTime() const { return playTime; }
    void PlayTime(int value) { playTime = value; }
    int Count_Battle() const { return count_Battle; }
    void Count_Battle(int value) { count_Battle = value; }
    int Count_BattleWin() const { return count_BattleWin; }
    void Count_BattleWin(int value) { count_BattleWin = value; }
    int Count_BattleEscape() const { return count_BattleEscape; }
    void Count_BattleEscape(int value) { count_BattleEscape = value; }
    int VisitDungeon() const { return visitDungeon; }
    void VisitDungeon(int value) { visitDungeon = value; }
    int ReachMaxFloor() const { return reachMaxFloor; }
    void ReachMaxFloor(int value) { reachMaxFloor = value; }
    int Count_Walk() const { return count_Walk; }
    void Count_Walk(int value) { count_Walk = value; }
    int TryForge() const { return tryForge; }
    void TryForge(int value) { tryForge = value; }
    int OpenBox() const { return openBox; }
    void OpenBox(int value) { openBox = value; }
    int EarnMoney() const { return earnMoney; }
    void EarnMoney(int value) { earnMoney = value; }
    int UseMoney() const { return useMoney; }
    void UseMoney(int value) { useMoney = value; }
    int ThrowItem() const { return throwItem; }
    void ThrowItem(int value) { throwItem = value; }
    bool EquipReachMinus99() const { return equipReachMinus99; }
    void EquipReachMinus99(bool value) { equipReachMinus99 = value; }

    JSON_RECORD(RecordClass, playTime, count_Battle, count_BattleWin, count_BattleEscape, visitDungeon, reachMaxFloor,
                count_Walk, tryForge, openBox, earnMoney, useMoney, throwItem, equipReachMinus99)

private:
    int playTime = 0;
    int count_Battle = 0;
    int count_BattleWin = 0;
    int count_BattleEscape = 0;
    int visitDungeon = 0;
    int reachMaxFloor = 0;
    int count_Walk = 0;
    int tryForge = 0;
    int openBox = 0;
    int earnMoney = 0;
    int useMoney = 0;
    int throwItem = 0;
    bool equipReachMinus99 = false;
};
