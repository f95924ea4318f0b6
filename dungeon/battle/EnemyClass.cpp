#include "dungeon/battle/EnemyClass.h"

void EnemyClass::Reset() {}
void EnemyClass::SetPrepare(const std::string&, bool) {}
void EnemyClass::SetPrepare(const std::string&, bool, engine::Random&) {}
const EnemyDef* EnemyClass::GetEbd() const { return nullptr; }
float EnemyClass::GetHPratio() const { return 1.0f; }
int EnemyClass::GetATK() const { return atk; }
void EnemyClass::MinusHP(int) {}
void EnemyClass::MinusHP_dontd(int) {}
void EnemyClass::PlusHP(int) {}
void EnemyClass::SetViewInfo(bool) {}
void EnemyClass::UpdateAll() {}
void EnemyClass::UpdateHpBar() {}
void EnemyClass::UpdateBadst() {}
void EnemyClass::Animate_dmg() {}
void EnemyClass::Animate_atk() {}
void EnemyClass::Animate_dead() {}
glm::vec2 EnemyClass::GetPos() const { return {}; }
glm::vec2 EnemyClass::GetCenter() const { return {}; }
void EnemyClass::OnCreate() {}
void EnemyClass::OnStart() {}
const MasterDataTables* EnemyClass::Tables() const { return data; }
void EnemyClass::ShowPicture(bool) {}
