# The blackjack road: the station road's way in (quick login, the lobby's station button, the
# blackjack tile downloading its pack from the development HTTP server, the room choice), then the
# first room: the blackjack server's login and room entry open the table beside the development
# server's two players. The round: banker bidding (the grab button), the banker reel between the
# two who grabbed, the deal (a pair of sevens for the player), the players' turn (the hit button
# of the first-action menu, then stand), the others' turns, the banker's cards and the settlement;
# then the back button takes the player back to the hall and the lobby. Times are seconds of the run.
ROAD_FRAMES=1960        # 49 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=70  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=()
ROAD_HOST_ARGS=(
  --resources devassets/station
  --tap "640,360@6"          # the title screen is up by then
  --tap "990,78@11"          # the lobby's station button
  --tap "340,280@13"         # the blackjack tile: its pack downloads, then the game loads
  --tap "344,305@18"         # the room choice's first room: off to the blackjack server
  --tap "583,205@23.5"       # banker bidding: grab
  --tap "697,205@35"         # the players' turn with a pair: hit
  --tap "697,205@37"         # 19: stand
  --tap "150,690@45"         # the settlement is shown: the back button, to the hall
)
ROAD_SUMMARY="a blackjack round: grab, deal, hit and stand, settlement, back to the hall"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "UICtr: the hall login is accepted; the lobby is open"
  "blackjack: 44150 blackjack login"
  "blackjack: 44151 enter"
  "blackjack: 44153 bid"
  "blackjack: push banker decided"
  "blackjack: push deal -> 45102 dealing"
  "blackjack: 44156 hit"
  "blackjack: 44157 stand"
  "blackjack: push the banker shows -> 45106"
  "blackjack: push settlement -> 45102 settlement"
  "blackjack: 44152 leave"
  "2*hall: 40102 hall login"
)
