# The top-up road: a player with no gold left (`fishhall_devservers --gold 0`) logs in, the resource
# pack of devassets/topup/ brings the room rules (room 1 has paid shots), and the player sits at the
# centred room card's table; the table's top-up button shows, and a touch on the table, which
# cannot pay for its shot, opens the top-up offer instead (the room's 350 000-gold pack for 30
# yuan). The offer asks for the first-purchase states (44085), whose answer shows the bonus mark.
# Closing the offer without buying opens its relief-gold form; its free button asks for the relief
# gold (44015), which the hall is not yet giving: the answer starts the form's countdown to it. The
# servers' log shows both requests. Times are seconds of the run.
ROAD_FRAMES=1040        # 26 s of game time at 40 frames a second, played in real time
ROAD_SERVER_SECONDS=45  # the servers stop by themselves even if the script is killed
ROAD_SERVER_ARGS=(--gold 0 --resource-version 2 --assets devassets/topup)
ROAD_HOST_ARGS=(
  --tap "640,360@7"          # the title screen is up by then
  --tap "640,330@11"         # the lobby is open and its carousel at rest: the centred room card
  --tap "640,500@17"         # the table is up: a shot without gold opens the top-up offer
  --tap "725,410@20"         # the offer's close button: the relief-gold form
  --tap "640,360@22"         # the form's free button: the relief gold, not yet due
)
ROAD_SUMMARY="a player without gold: the room's top-up offer, then the relief-gold form"
# What the road's check looks for in the host's and the servers' logs (N*TEXT: at least N times).
ROAD_EVENTS=(
  "0 gold, resource version 2"
  "UICtr: the hall login is accepted; the lobby is open"
  "hall: 44046 table snapshot"
  "hall: push fish wave"
  "hall: 44085 shop states"
  "hall: 44015 relief gold"
)
