// The avatar server: an upload (4402) whose two pictures read whole is answered with status 0, a
// broken one with 5001.
#include "support/DevScript.h"

#include "net/msg/AvatarIds.h"
#include "net/msg/LoginMsgs.h"

#include <string>

namespace fh_test::fake {

// Nothing of the upload is kept. The parsed message serves only for the size check and for the two
// picture sizes in the log text, so the server argument stays unnamed.
DevServers::Outcome DevServers::avatarUpload(DevServers&, const Received& r) {
    NetCmd_UploadHeadImage upload;
    // A parse that succeeds is still refused when the message's own size differs from the
    // payload's, so a length mismatch counts as broken too.
    if (!wire::readBody(r.payload.data(), r.payload.size(), upload) || wire::bodySize(upload) != r.payload.size()) {
        return {wire::frameOf(AvatarMsg::UploadHeadImage, wire::Empty(), r.userId, 5001),
                "4402 status 5001: the pictures do not read whole"};
    }
    return {wire::frameOf(AvatarMsg::UploadHeadImage, wire::Empty(), r.userId),
            "4402 user " + std::to_string(r.userId) + ": small picture " + std::to_string(upload.smallPicture.size()) +
                " bytes, large picture " + std::to_string(upload.largePicture.size()) + " bytes"};
}

namespace dev {

// The upload's length varies with its pictures, hence Sized::Any. The second, empty list means no
// timed messages.
DevServers::Script avatarScript() {
    return {{
                DevServers::answer<NetCmd_UploadHeadImage>(Side::Avatar, "avatar upload", &DevServers::avatarUpload,
                                                           Sized::Any),
            },
            {}};
}

} // namespace dev

} // namespace fh_test::fake
