#pragma once
// The z levels of the UI scene, bottom to top. The registration table places every registered
// screen at one of these; a popup added to the scene outside the registry takes one by name.
namespace SceneZ {

// The full screens (title, lobby, table) and the panels shown by themselves over them (the
// language choice, the area picker).
constexpr int kScreen = 0;
// Panels over a screen: the loading screen, the table's help, the renewal and upgrade tips.
constexpr int kPanel = 2;
// Over the panels: the shop and the forms, the shared spinner, the screen-edge frame, the
// backpack's prize tip, the registration tip.
constexpr int kOverPanels = 3;
// The loading layer's touch blocker.
constexpr int kBlocker = 4;
// The message box, over every screen and panel.
constexpr int kMessageBox = 5;
// The lobby's flying rewards when no screen-edge frame holds them: above everything.
constexpr int kFlying = 100;
// The review reward's offer, over the message box and the flying rewards.
constexpr int kReviewReward = 999;

} // namespace SceneZ
