/*
 * Tests four small helpers: the log channel that forwards to a crash sink, the digests, the text
 * form of an object and the check for null asset fields. Logged errors are caught by an
 * ExpectError that is set up before the call that should log. VerifiedIcons serves two tests, as a
 * type with one null field and as a type name to print.
 */
#include <gmock/gmock.h>

#include "core/logging/log_channel_crash_reporter.h"
#include "core/utilities/asset_verification_helper.h"
#include "core/utilities/checksum.h"
#include "core/utilities/to_string_object.h"
#include "libs/core/crash_reports.h"
#include "platform/base/describe.h"
#include "platform/base/errors.h"
#include "tests/support/expect_log.h"

namespace Brantel::Testing {

struct VerifiedIcons {
    static inline Shared<int> Present = MakeShared<int>();
    static inline Shared<int> Absent;
};

// The helper is given only the type, so the fields it is to check have to be described here.
DESCRIBE(VerifiedIcons) {
    STATIC_FIELD(Present);
    STATIC_FIELD(Absent);
}

namespace {

struct MockCrashSink : ICrashReportSink {
    MOCK_METHOD(void, LogVovezurException, (const std::string&, const std::exception_ptr&), (override));
    MOCK_METHOD(void, LogException, (const std::exception_ptr&), (override));
    MOCK_METHOD(void, Log, (const std::string&), (override));
};

TEST(LogChannelCrashReporter, ReportsOnlyWhatItsLevelLetsThrough) {
    // A strict mock fails on a call that was not announced. Only LogException is, once and with
    // whatever argument, so the dropped warning must not reach the sink, and neither may the other
    // two methods.
    testing::StrictMock<MockCrashSink> sink;
    CrashReports::SetSink(&sink);
    // Declared after the sink and so destroyed before it: the global pointer is cleared while the
    // mock still exists, even if the test leaves early.
    const ScopeExit unset([] { CrashReports::SetSink(nullptr); });
    EXPECT_CALL(sink, LogException);
    const ExpectError logged("Shop: VovezurException: buying\n Inner exception:disk");

    LogChannelCrashReporter channel("Shop", LogLevel::Error);
    channel.CrashReporterWarning("dropped");
    channel.CrashReporterException("buying", std::make_exception_ptr(IOException("disk")));
}

TEST(Checksum, GivesThePublishedDigests) {
    EXPECT_EQ(Strings::ToHex(Checksum::ComputeMD5({})), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(Strings::ToHex(Checksum::ComputeSHA1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(Strings::ToHex(Checksum::ComputeSHA256("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

TEST(Checksum, DigestsTextInTheEncodingAsked) {
    EXPECT_EQ(Checksum::ComputeSHA256("abc", nullptr), Checksum::ComputeSHA256("abc"));
    // UTF-16 is little-endian and has no byte order mark, so "ab" is digested as 61 00 62 00. The
    // length is passed because the literal contains zero bytes, at which the string would
    // otherwise end.
    EXPECT_EQ(Checksum::ComputeMD5("ab", Checksum::Encodings::Utf16), Checksum::ComputeMD5(std::string("a\0b\0", 4)));
    EXPECT_EQ(Checksum::ComputeSHA1("\xC3\xA9", Checksum::Encodings::Utf32),
              Checksum::ComputeSHA1(std::string("\xE9\0\0\0", 4)));
}

TEST(ToStringObject, ShowsCollectionsAndMarksEmptyMembers) {
    ToStringObject text(typeid(VerifiedIcons));
    text.AddMember("X", 1);
    text.AddMember("Names", std::vector<std::string>{"ab", "cd"});
    text.AddMember("None", nullptr);
    // Member names clash without regard to case. The refused member leaves no trace in the text
    // below.
    EXPECT_THROW(text.AddMember("x", 2), ArgumentException);
    EXPECT_EQ(text.ToString(), "[VerifiedIcons (X=1, Names=ab,cd, <color=red>None=</color>)]");

    ToStringObject lines(typeid(VerifiedIcons), false);
    lines.AddMember("X", 1);
    lines.AddMember("Y", 2);
    // With false as the second argument each member gets its own line, and the comma and space
    // stay before the line break.
    EXPECT_EQ(lines.ToString(), "[VerifiedIcons...\n(\nX=1, \nY=2\n)]\n");
}

TEST(AssetVerificationHelper, NamesTheNullReferences) {
    const ExpectError logged("Field Absent was found to be null");
    AssetVerificationHelper::VerifyAssetFields<VerifiedIcons>();
}

}  // namespace
}  // namespace Brantel::Testing
