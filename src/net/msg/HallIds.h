#pragma once
// Message ids of the hall game server: the hall session's login, the lobby, room entry, the
// fishing tables and every hall panel. Requests and their replies share an id.
#include <cstdint>

namespace HallMsg {
constexpr uint16_t Login = 40102;

// The friends' push of pending friend requests.
constexpr uint16_t FriendApplyCount = 42000;

// The tables of a room, with the players seated at each.
constexpr uint16_t TableList = 44001;

// Room entry and the table's own requests.
constexpr uint16_t JoinTable = 44002;
constexpr uint16_t LeaveTable = 44003;
constexpr uint16_t Shot = 44004;
constexpr uint16_t HitFish = 44005;
constexpr uint16_t ChangeCannonLevel = 44006;
constexpr uint16_t StoreNotice = 44007;
constexpr uint16_t SendTableChat = 44009;
constexpr uint16_t GetMyInfo = 44010;
constexpr uint16_t ChangeMyInfo = 44011;
constexpr uint16_t SupplementRegister = 44012;
constexpr uint16_t ChangePassword = 44013;
constexpr uint16_t GetPlayerInfo = 44014;
constexpr uint16_t ReliefGold = 44015;
// Friends and private messages.
constexpr uint16_t FriendApply = 44018;
constexpr uint16_t AnswerFriendApply = 44019;
constexpr uint16_t DeleteFriend = 44020;
constexpr uint16_t FriendApplyList = 44021;
constexpr uint16_t CollectFriendGold = 44025;
constexpr uint16_t GiveFriendGold = 44026;
constexpr uint16_t DeletePrivateMessage = 44034;
constexpr uint16_t PrivateMessagesAllRead = 44035;
constexpr uint16_t PrivateMessagesDeleteRead = 44036;
constexpr uint16_t PrivateMessage = 44047;
constexpr uint16_t PrivateMessageRead = 44048;
constexpr uint16_t AskFriendGold = 44076;
constexpr uint16_t OnlinePlayers = 44091;
constexpr uint16_t ClaimAttachment = 44121;
constexpr uint16_t TableSnapshot = 44046;
constexpr uint16_t HeadIconUploaded = 44050;
constexpr uint16_t DailyLoginClaim = 44054;
constexpr uint16_t GlobalMsgList = 44053;
constexpr uint16_t ChangeCannonType = 44057;
constexpr uint16_t ExchangeRecords = 44060;
constexpr uint16_t ExchangeStock = 44062;
constexpr uint16_t EnterRoom = 44063;
constexpr uint16_t RegionPreOrder = 44064;
constexpr uint16_t VipLoginReward = 44065;
constexpr uint16_t OnlineTimeReward = 44066;
constexpr uint16_t ShareGiftCode = 44067;
constexpr uint16_t ShareReport = 44068;
constexpr uint16_t GiftCodeExchange = 44069;
constexpr uint16_t UsedCodeReward = 44070;
constexpr uint16_t GoodReviewReward = 44071;
constexpr uint16_t MonthLoginBoxes = 44072;
constexpr uint16_t UseItem = 44073;
constexpr uint16_t BuyItemByDiamond = 44074;
constexpr uint16_t FriendList = 44075;
constexpr uint16_t LotteryProgress = 44078;
constexpr uint16_t LuckyDraw = 44079;
constexpr uint16_t MonthlyGift = 44080;
constexpr uint16_t RenewItem = 44081;
constexpr uint16_t ExchangeOrder = 44082;
constexpr uint16_t PreOrder = 44083;
constexpr uint16_t VerifyReceipt = 44084;
constexpr uint16_t ShopStatus = 44085;
constexpr uint16_t UpgradeCannon = 44086;
constexpr uint16_t RealNameCheck = 44096;
constexpr uint16_t CheckBulletNum = 44097;
constexpr uint16_t BackpackList = 44100;
constexpr uint16_t EquipCannonLevel = 44101;
constexpr uint16_t CatchCrab = 44102;
constexpr uint16_t WheelState = 44105;
constexpr uint16_t WheelSpin = 44106;
constexpr uint16_t SignInState = 44107;
constexpr uint16_t SignIn = 44108;
constexpr uint16_t NewPlayerGiftOffer = 44109;
constexpr uint16_t GetShareState = 44112;
constexpr uint16_t BombCannonUpgrade = 44115;
constexpr uint16_t LhlbState = 44116;
constexpr uint16_t CatchCrabRecords = 44117;
constexpr uint16_t PrivateMessages = 44120;
constexpr uint16_t RealPrizeClaim = 44122;

// Pushes of the fishing table.
constexpr uint16_t OtherShot = 45001;
constexpr uint16_t OtherCatch = 45002;
constexpr uint16_t PlayerSitDown = 45003;
constexpr uint16_t PlayerLeave = 45004;
constexpr uint16_t OtherCannonLevel = 45005;
constexpr uint16_t AddFish = 45006;
constexpr uint16_t SwitchScene = 45007;
constexpr uint16_t TableChat = 45009;
constexpr uint16_t MoneyRefresh = 45010;
constexpr uint16_t ForceLeaveTable = 45012;
constexpr uint16_t OtherCannonType = 45013;
constexpr uint16_t SceneFishData = 45014;
constexpr uint16_t TreasureProgress = 45015;
constexpr uint16_t GiftPackStatus = 45016;

// Pushes that end the session: the account logged in elsewhere, the server closed the session.
constexpr uint16_t KickedOut = 45008;
constexpr uint16_t ServerClosed = 45011;

// Matches.
constexpr uint16_t MatchList = 46004;
constexpr uint16_t GetMatchDetail = 46005;
constexpr uint16_t ReserveMatch = 46006;
constexpr uint16_t JoinMatch = 46007;
constexpr uint16_t EnterMatching = 46008;
constexpr uint16_t CancelMatching = 46009;
constexpr uint16_t MatchRanking = 46010;
constexpr uint16_t MatchTime = 47002;
constexpr uint16_t MatchingPlayerIn = 47004;
constexpr uint16_t MatchingPlayerOut = 47005;
constexpr uint16_t MatchFormed = 47006;
constexpr uint16_t MatchState = 47007;
constexpr uint16_t MatchEntryConditions = 47008;

// The betting games' rankings (asked on the hall whatever game is open).
constexpr uint16_t SGRankList = 44502;
constexpr uint16_t SGRankPrize = 44503;
constexpr uint16_t SGRankCountdown = 44506;
} // namespace HallMsg
