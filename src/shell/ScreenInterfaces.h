#pragma once
// What the layers below the screens ask of a screen they find under its layer key (UICtr::find,
// panelAt and openPanel): one header per interface, each screen implementing the small interface
// of what it is asked; the caller never names the screen's class, so the shell and the fishing
// table include no screen header. The fishing table's and the lobby's wider faces are
// shell/TableScreen.h and shell/LobbyScreen.h. This header gathers them all.
#include "shell/AccountLoginScreen.h"
#include "shell/AppLifeScreen.h"
#include "shell/BackpackScreen.h"
#include "shell/BettingTableScreen.h"
#include "shell/CloseButtonScreen.h"
#include "shell/CrabScreen.h"
#include "shell/FriendsScreen.h"
#include "shell/GiftPackScreen.h"
#include "shell/LevelUpScreen.h"
#include "shell/LuckyDrawScreen.h"
#include "shell/MailScreen.h"
#include "shell/MatchBarScreen.h"
#include "shell/MatchButtonScreen.h"
#include "shell/MatchHallScreen.h"
#include "shell/MatchResultScreen.h"
#include "shell/MatchTableScreen.h"
#include "shell/MiniGameRoomsScreen.h"
#include "shell/PlayerCardScreen.h"
#include "shell/ProfileScreen.h"
#include "shell/RenewalScreen.h"
#include "shell/RoomScreen.h"
#include "shell/ShareScreen.h"
#include "shell/ShopScreen.h"
#include "shell/UpgradeScreen.h"
#include "shell/UpgradeShowScreen.h"
