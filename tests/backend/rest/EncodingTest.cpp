/*
 * Pins down the JSON exchanged with the backend and the stored form of device settings. Objects
 * are serialized and compared with exact text, then typed values, access lists and whole replies
 * are read back from literal JSON. The settings test writes values, restarts the sandbox and reads
 * them again. Tests that depend on local time set the clock's zone before they parse or store a
 * date. Malformed input is mixed in throughout, to show whether it yields a default, a missing
 * result or unchanged data.
 */
#include "backend/rest/ParseFile.h"
#include "backend/rest/ParseUser.h"
#include "backend/services/SaveSystem.h"
#include "base/Clock.h"
#include "support/Sandbox.h"

#include <cmath>

using RestEncoding = Sandbox;

TEST_F(RestEncoding, WritesTheBodyToTheByte)
{
    const auto owner = ParseObject::CreateWithoutData<ParseUser>("_User", "u1");
    const auto log = ParseObject::CreateWithoutData("DayLog", "d1");
    log->Set("Notes", "a \"b\" é");
    log->Set("LogDate", DateTime(2024, 3, 5, 7, 8, 9, DateTimeKind::Local));
    // This name and the next are reserved: both are set here, yet neither appears in the expected
    // text.
    log->Set("className", "dropped");
    log->Set("sessionToken", "dropped");
    // The float 0.1f must come out as 0.1 and not as its widened double, 0.10000000149. The last
    // number, 2^40, needs more than 32 bits.
    log->Set("Numbers", ParseList{1, 0.1f, 5.0f, 2.5, int64_t(1) << 40});
    log->Set("None", nullptr);
    log->Set("Owner", owner);
    log->Set("Selfie", std::make_shared<ParseFile>("https://host/files/abc_icon.png"));
    log->ACL = ParseACL(*owner);

    EXPECT_EQ(log->Serialize(false).value(),
              R"({"Notes":"a \"b\" é","LogDate":{"__type":"Date","iso":"2024-03-05T07:08:09"},)"
              R"("Numbers":[1,0.1,5,2.5,1099511627776],"None":null,)"
              R"("Owner":{"__type":"Pointer","className":"_User","objectId":"u1"},)"
              R"("Selfie":{"__type":"File","name":"abc_icon.png","url":"https://host/files/abc_icon.png"},)"
              R"("ACL":{"u1":{"read":true,"write":true},"*":{"read":false,"write":false}}})");
    // An object of an ordinary class starts with public access, whereas a user without data writes
    // no access list at all.
    EXPECT_EQ(ParseObject("Meal").Serialize(false).value(), R"({"ACL":{"*":{"read":true,"write":true}}})");
    EXPECT_EQ(ParseUser().Serialize(false).value(), "{}");

    // NaN has no JSON form, and a date inside a list is refused too. Serialize then returns no
    // value instead of partial text.
    for (const ParseValue& bad : {ParseValue(NAN), ParseValue(ParseList{DateTime()})}) {
        log->Set("Bad", bad);
        EXPECT_FALSE(log->Serialize(false));
    }
}

TEST_F(RestEncoding, ReadsTypedValuesAndAccessLists)
{
    Clock::SetZone(QTimeZone(2 * 3600));
    const auto object = ParseObject::Create("Meal", R"({"objectId":"m1","updatedAt":"2024-01-01T12:00:00.000Z",
        "When":{"__type":"Date","iso":"2024-01-01T12:00:00.000Z"}, "Count":7, "Huge":5000000000, "Fat":2.5, "Flag":"true",
        "Owner":{"__type":"Pointer","className":"_User","objectId":"u1"}, "Icon":{"__type":"File","url":"http://h/a.png"},
        "Broken":{"__type":"Date","iso":5}, "ACL":{"u1":{"read":true,"write":1}}})");

    // With the zone two hours ahead of UTC, updatedAt moves from 12:00 to 14:00, while the Date
    // field "When" keeps its clock digits and stays at 12:00.
    EXPECT_EQ(object->UpdatedAt(), DateTime(2024, 1, 1, 14, 0));
    EXPECT_EQ(object->Get<DateTime>("When"), DateTime(2024, 1, 1, 12, 0));
    EXPECT_EQ(object->Get<int>("Count"), 7);
    EXPECT_EQ(object->Get<float>("Count"), 7);
    EXPECT_EQ(object->Get<float>("Fat"), 2.5);
    EXPECT_EQ(object->Value("Owner").AsObject<ParseUser>()->ObjectId(), "u1");
    EXPECT_EQ(object->Value("Icon").AsObject<ParseFile>()->RealFilename(), "a.png");
    EXPECT_TRUE(object->ACL->GetReadAccess("u1"));
    // The 1 given for "write" is not a boolean and grants nothing, and without a "*" entry there
    // is no public access.
    EXPECT_FALSE(object->ACL->GetWriteAccess("u1") || object->ACL->PublicReadAccess || object->ACL->PublicWriteAccess);
    EXPECT_FALSE(object->IsDirty());

    const LogCapture log;
    // An absent key gives the default silently; a value of the wrong type gives the default too
    // but is logged.
    EXPECT_EQ(object->Get<int>("Absent"), 0);
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(object->Get<bool>("Flag"));
    EXPECT_TRUE(log.Contains("ParseError: Flag is not of type Boolean in class Meal it is type String"));
    // 5000000000 exceeds the largest 32-bit int, 2147483647, and reads as 0, not as a truncated
    // number.
    EXPECT_EQ(object->Get<int>("Huge"), 0);
    EXPECT_EQ(object->Get<DateTime>("Broken"), DateTime());

    // None of these texts is a JSON object, so the data filled in earlier has to survive.
    for (const char* text : {"", "<html>", "[1]"}) {
        object->FillData(text);
        EXPECT_EQ(object->ObjectId(), "m1") << text;
    }
}

TEST_F(RestEncoding, DecodesReplies)
{
    const auto reply = [](const char* body) {
        ResponseHelper response;
        response.RawResult = body;
        return response;
    };
    const auto meals = reply(R"({"results":[{"objectId":"a"},5]})").ListResults("Meal").value();
    // The stray 5 keeps its place in the list as an object without data, so positions still match
    // the reply.
    ASSERT_EQ(meals.size(), 2u);
    EXPECT_EQ(meals[0]->EndPoint(), "classes/Meal/a");
    EXPECT_FALSE(meals[1]->IsDataAvailable());
    EXPECT_TRUE(reply(R"({"results":[{}],"count":1})").ListResults("Meal")->empty());
    // Results that are not a list make the reading fail, which a caller can tell apart from the
    // empty list above.
    EXPECT_FALSE(reply(R"({"results":{}})").ListResults("Meal"));
    EXPECT_FALSE(reply("{}").Result("Meal"));
    // An entry with Parse's code 101, object not found, still counts as deleted; code 119 in the
    // same place does not.
    EXPECT_TRUE(reply(R"([{"success":{}},{"error":{"code":101}}])").BatchDeleted());
    EXPECT_FALSE(reply(R"([{"success":{}},{"error":{"code":119}}])").BatchDeleted());
}

TEST_F(RestEncoding, DeviceSettingsKeepBooleansAndDates)
{
    Clock::SetZone(QTimeZone(-5 * 3600));
    const DateTime local(2024, 6, 1, 8, 0, 0, DateTimeKind::Local);
    SaveSystem::SetDate("Local", local);
    SaveSystem::SetBool("Flag", true);
    SaveSystem::SetInt("Negative", -1);
    Restart();

    EXPECT_EQ(SaveSystem::GetDate("Local"), local);
    EXPECT_EQ(SaveSystem::GetDate("Local").Kind(), DateTimeKind::Local);
    EXPECT_EQ(SaveSystem::GetInt("Flag"), 1);
    // A stored -1 reads as false even though the default is true; the default serves only for the
    // missing key below.
    EXPECT_FALSE(SaveSystem::GetBool("Negative", true));
    EXPECT_TRUE(SaveSystem::GetBool("Missing", true));
    // The third text overflows 64 bits. The fourth fits, yet is still no valid date, so the
    // fallback is returned for it as well.
    for (const char* damaged : {"", "abc", "99999999999999999999", "4000000000000000000"}) {
        SaveSystem::SetString("Date", damaged);
        EXPECT_EQ(SaveSystem::GetDate("Date", local), local) << damaged;
    }
}
