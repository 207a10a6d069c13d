/*
 * Switches two objects of a buy button according to whether the account's points cover a price,
 * both when the price is set and when the points change.
 */
#include "game/meta/lobby/PriceTag.h"

#include "engine/scene/SceneObject.h"
#include "game/battle/sound/SoundManager.h"
#include "game/meta/account/AccountManager.h"

namespace Tessary {
namespace {

// A price equal to the balance is affordable: 500 points suffice for 500 but not for 501.
bool IsAffordable(std::int64_t price) {
    return AccountManager::instance()->Point() >= price;
}

}  // namespace

void PriceTag::Describe(Engine::Description& d) {
    d.Required("AffordableObj", AffordableObj);
    d.Required("ShortObj", ShortObj);
}

void PriceTag::OnCreate() {
    AccountManager::instance()->Point_Observer().AddObserver({this, [this](const auto&) { Show(); }}, true);
}

void PriceTag::SetPrice(std::int64_t price) {
    m_Price = price;
    Show();
}

bool PriceTag::Approve(std::int64_t price) {
    SoundManager::instance()->PlayInterface(IsAffordable(price) ? SoundId::Purchase : SoundId::Refusal);
    return IsAffordable(price);
}

void PriceTag::Show() {
    AffordableObj->SetActive(IsAffordable(m_Price));
    ShortObj->SetActive(!IsAffordable(m_Price));
}

}  // namespace Tessary
