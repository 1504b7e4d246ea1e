/*
 * Checks how launch JSON becomes SDKConfigData and how the same JSON is made fit for the log.
 * Reading is lenient about the case of keys and the type of values, but a text that is not a whole
 * JSON object throws ConfigurationError, whose message must not repeat the input.
 */
#include "launcher/sdk_configuration.h"

#include <gmock/gmock.h>

namespace OrvinSDK {
namespace {

using testing::HasSubstr;
using testing::Not;

// No value here is zero, false or empty, so a key that is not read shows up. FieldsAre goes by the
// order and number of the members, so a change to these structs has to be repeated in the
// expectation.
TEST(Configuration, EveryKeyReachesItsField) {
    const SDKConfigData data = parseConfiguration(R"({"data":{
        "location":{"latitude":21.5,"longitude":-72.25}, "accessToken":"secret",
        "lobbyData":{"platformCommission":2.5,"gameModeName":"101","minPlayer":2,"noOfPlayer":6,"_id":"L",
            "entryFee":0.1,"moneyMode":"cash","isUseBot":true,"noOfRounds":3,"IsFTUE":true,
            "winningAmount":90,"isSplit":true,"gameModeId":"M","subMode":"2"},
        "gameData":{"assetsPath":"/b","game":"PoolRummy","gameId":"G","isLandscapeGame":true,"isPlay":true},
        "playerData":[{"name":"Ravi","userId":"R","profilPic":"r.png"}],
        "selfUserDetails":{"userID":"U","mobileNumber":"5","displayName":"Asha","avatar":"a.png"},
        "socketDetails":{"hostURL":"https://host","portNumber":"0","socketTimeOut":9}}})")
                                   .data;

    using testing::FieldsAre;
    EXPECT_THAT(data,
                FieldsAre(FieldsAre(21.5, -72.25), "secret",
                          FieldsAre(2.5F, "101", 2, 6, "L", 0.1, "cash", true, 3, true, 90, true, "M", "2"),
                          FieldsAre("/b", "PoolRummy", "G", true, true),
                          testing::ElementsAre(FieldsAre("Ravi", "R", "r.png")),
                          FieldsAre("U", "5", "Asha", "a.png"), FieldsAre("https://host", "0", 9)));
}

// Keys match in any case, and numbers and texts turn into each other: "6" becomes 6, 101 becomes
// "101", and 0.00001 keeps its plain form without an exponent. What does not fit gives 0: 1e30 is
// beyond an int, "3x" has a letter left over and "nan" is no usable number. A section that is null
// or a number is passed over.
TEST(Configuration, ReadingIsForgiving) {
    const SDKConfigData data = parseConfiguration(R"({"DATA":{"unknown":[1], "location":null, "gameData":7,
        "lobbydata":{"isFTUE":true,"noOfPlayer":"6","entryFee":"12.5","gameModeName":101,"subMode":0.00001,
            "minPlayer":1e30,"noOfRounds":"3x","winningAmount":"nan","_id":{}},
        "socketDetails":{"portNumber":3000}}})")
                                   .data;

    EXPECT_TRUE(data.lobbyData.IsFTUE);
    EXPECT_EQ(data.lobbyData.noOfPlayer, 6);
    EXPECT_EQ(data.lobbyData.entryFee, 12.5);
    EXPECT_EQ(data.lobbyData.gameModeName, "101");
    EXPECT_EQ(data.lobbyData.subMode, "0.00001");
    EXPECT_EQ(data.socketDetails.portNumber, "3000");
    EXPECT_EQ(data.lobbyData.minPlayer, 0);
    EXPECT_EQ(data.lobbyData.noOfRounds, 0);
    EXPECT_EQ(data.lobbyData.winningAmount, 0);
    // The three are an object where a text belongs, a field of a section given as 7, and a field
    // of a section that is absent.
    EXPECT_EQ(data.lobbyData._id + data.gameData.game + data.selfUserDetails.userID, "");
}

TEST(Configuration, TheLogTextLeavesTheTokenOutWhateverTheCaseOfItsKey) {
    EXPECT_EQ(configurationForLog(R"({"data":{"ACCESStoken":"secret","z":[{"access\u0054oken":5}],"a":1}})"),
              R"({"data":{"ACCESStoken":"","z":[{"accessToken":""}],"a":1}})");
}

TEST(Configuration, ATextThatDoesNotParseIsRefusedAndNeverQuoted) {
    // Brackets nested 100,000 deep could exhaust the stack of a parser that recurses once per
    // level; they must end in the ordinary exception.
    const std::string deep = R"({"secret":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    for (const std::string& text : {std::string(), std::string(R"(["secret"])"), deep,
                                    std::string(R"({"data":{"accessToken":"secret)")}) {
        EXPECT_THAT([&] { parseConfiguration(text); },
                    testing::ThrowsMessage<ConfigurationError>(Not(HasSubstr("secret"))));
    }
}

}  // namespace
}  // namespace OrvinSDK
