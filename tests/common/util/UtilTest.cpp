/*
 * Tests the shared utilities: date and time, scrambling, MD5, the memory pools, the result log,
 * the deployment file, bounded file reading and the tick thread. Most cases sit right at a limit,
 * with the last accepted value next to the first refused one. Tests that touch the disk declare a
 * CScratchFolder first and then use relative paths. The timer test replaces the clock with a fixed
 * list of times, so its outcome does not depend on when it runs.
 */
#include "common/text/Format.h"
#include "common/util/Deployment.h"
#include "common/util/MD5.h"
#include "common/util/Platform.h"
#include "common/util/Scramble.h"
#include "common/util/SystemLogManager.h"
#include "common/util/TickManager.h"
#include "common/util/VMemPool.h"
#include "tests/support/Basics.h"

#include <QDir>

#include <sys/stat.h>
#include <unistd.h>

#include <set>

using testing::EndsWith;
using testing::MatchesRegex;

TEST(GameDateTime, ParsesAndAdds)
{
    const std::vector<std::pair<const char*, GameDateTime>> texts{
        {"2010-04-28 15:30:00", {2010, 4, 28, 15, 30}},
        {"2010.04.28\t15:30:07.999", {2010, 4, 28, 15, 30, 7}},
        {"2010", {2010, 0, 0}},
        {"2010-04-28                 15:30:00", {2010, 4, 28, 15}}, // Only 29 characters count.
    };
    for (const auto& [text, expected] : texts)
    {
        // Starts with ones in every field, so a field that the text does not give is seen to
        // become 0 and not to keep its old value. In the last text the 29 characters end right
        // after the hour, 10 + 17 + 2, so the minutes are lost.
        GameDateTime time(1, 1, 1, 1, 1, 1);
        time.SetDateTime(text);
        EXPECT_EQ(time, expected) << text;
    }

    GameDateTime time(2010, 2, 28, 23, 50);
    // One day and 40 minutes after 28 February 23:50 is 2 March 00:30, as 2010 is no leap year.
    time.AddDateTime(0, 0, 1, 0, 40);
    EXPECT_EQ(time.GetSQLDateTimeString(), "20100302 00:30:00.000");
    // The year would be 2110, so the result stops at the last second of 2037.
    time.AddDateTime(100, 0, 0);
    EXPECT_EQ(time.GetDateTimeString(), "2037-12-31 23:59:59");
    // For the difference 2050 counts as 2037 while month and day stay, which leaves one day, 86400
    // seconds.
    EXPECT_EQ(GameDateTime(2050, 1, 2).GetTimeDiffInSeconds({2037, 1, 1}), 86400);
}

TEST(GameDateTime, WritesEveryFieldInFullEvenWhenItIsOutOfRange)
{
    // Widths are minimums: short fields are filled with zeros and long ones are not cut. The third
    // time has year, month, minute and second at the top of their types, so the text buffer must
    // hold all of its 24 characters.
    const std::vector<std::pair<GameDateTime, const char*>> times{
        {{2010, 4, 8, 5, 3, 0}, "2010-04-08 05:03:00"},
        {{7, 1, 1}, "0007-01-01 00:00:00"},
        {{65535, 255, 100, 99, 255, 255}, "65535-255-100 99:255:255"},
        {{12345, 1, 2, 3, 4, 5}, "12345-01-02 03:04:05"},
    };
    for (const auto& [time, text] : times)
    {
        EXPECT_EQ(time.GetDateTimeString(), text);
        EXPECT_EQ(std::string_view(time.GetDateTimeText()), text);
    }
    EXPECT_EQ(std::string_view(ShortText::Number(INT64_MIN)), "-9223372036854775808");
    EXPECT_EQ(std::string_view(ShortText::Number(UINT64_MAX)), "18446744073709551615");
    EXPECT_EQ(std::string_view(ShortText::Number(std::int8_t{-7})), "-7");
}

TEST(Scramble, UsesALongKeyInWholeWords)
{
    // XOR with zero bytes leaves the key itself visible in the result. A key shorter than four
    // bytes repeats whole, while of a longer one only the full four-byte words count: "abcde"
    // works as "abcd".
    const std::string zeros(7, '\0');
    EXPECT_EQ(XorEncodeString(zeros, "abc"), "abcabca");
    EXPECT_EQ(XorEncodeString(zeros, "abcde"), "abcdabc");
    EXPECT_EQ(XorEncodeString(zeros, "abcdefgh"), "abcdefg");
    EXPECT_FALSE(XorEncodeString("text", ""));
    // The odd digit at the end is dropped: 4a is J, 4B is K, and the 5 has no partner.
    EXPECT_EQ(HexStringToBytes("4a4B5"), "JK");
    EXPECT_FALSE(HexStringToBytes(std::string(501, '0')));
}

TEST(MD5, MatchesThePublishedDigests)
{
    // The third text has 62 bytes, which leaves no room in its 64-byte block for the padding and
    // length, so a second block is needed. The last has 80 bytes and fills more than one block by
    // itself.
    const std::vector<std::pair<std::string, const char*>> cases{
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(MD5::DigestToHex(MD5::HashString(text)), digest);
}

TEST(ObjectPool, GrowsAndReusesWhatIsReturned)
{
    CVMem pool;
    ASSERT_TRUE(pool.AllocVMem(1508, 2));
    std::set<void*> objects;
    for (int i = 0; i < 200; ++i)
        objects.insert(std::memset(pool.PopFree(), i, 1508));
    EXPECT_THAT(objects, SizeIs(200));

    const std::size_t blocks = pool.GetBlockCount();
    for (void* object : objects)
        pool.PushFree(object);
    EXPECT_EQ(pool.GetObjectsInUse(), 0);
    // As many objects as were returned must fit into the blocks that are there already.
    for (int i = 0; i < 200; ++i)
        pool.PopFree();
    EXPECT_EQ(pool.GetBlockCount(), blocks);
}

TEST(ObjectPool, RegistersSizeClassesWithinTheirLimits)
{
    CVMemTable table;
    EXPECT_FALSE(table.Init()); // Nothing registered.
    // 1506 is not a multiple of four, unlike the sizes that are accepted here.
    EXPECT_FALSE(table.Add(1506, 1));
    // 4 * 26,214,399 is 104,857,596 bytes, so one more object of four bytes reaches 100 MiB.
    EXPECT_TRUE(table.Add(4, 26'214'399));
    EXPECT_TRUE(table.Add(4, 1));  // 100 MiB exactly,
    EXPECT_FALSE(table.Add(4, 1)); // and a byte more.
    // These ten sizes and the 4 above make eleven classes. Adding to a size that exists, as with
    // 44 below, takes up no new class.
    for (int size = 8; size <= 44; size += 4)
        EXPECT_TRUE(table.Add(size, 1)) << size;
    EXPECT_FALSE(table.Add(48, 1)); // A twelfth class.
    EXPECT_TRUE(table.Add(44, 1));

    CVMemTable packets;
    // Counts for the same size add up, here to 1000. They need 1,508,000 bytes, which is 369 pages
    // of 4096, and 1,511,424 / 1508 gives 1002 whole objects.
    ASSERT_TRUE(packets.Add(1508, 600));
    ASSERT_TRUE(packets.Add(1508, 400));
    EXPECT_FALSE(packets.Find(1508)); // Not before it is initialised.
    ASSERT_TRUE(packets.Init());
    EXPECT_FALSE(packets.Init());
    EXPECT_FALSE(packets.Find(1528));
    CVMem& sizeClass = *packets.Find(1508);

    // 1000 objects stretched to whole pages are 1002.
    std::vector<void*> objects;
    for (int i = 0; i < 1002; ++i)
        objects.push_back(sizeClass.PopFree());
    EXPECT_EQ(sizeClass.GetBlockCount(), 1);
    objects.push_back(sizeClass.PopFree());
    EXPECT_EQ(sizeClass.GetBlockCount(), 2);
    EXPECT_EQ(sizeClass.GetObjectsInUse(), 1003);
    EXPECT_EQ(std::set(objects.begin(), objects.end()).size(), 1003);

    sizeClass.PushFree(objects[5]);
    EXPECT_EQ(sizeClass.PopFree(), objects[5]); // The last returned is the first handed out.
    for (void* object : objects)
        sizeClass.PushFree(object);
    EXPECT_EQ(sizeClass.GetObjectsInUse(), 0);
    EXPECT_EQ(sizeClass.GetBlockCount(), 2);
}

TEST(ResultFile, IsWrittenAndRolledOver)
{
    const CScratchFolder folder;
    const auto files = [] { return QDir("resultLog").entryList(QDir::Files, QDir::Name); };
    CSystemLogManager log;
    EXPECT_FALSE(log.WriteSystemLog("not open\r\n", false));
    ASSERT_TRUE(log.InitLogManager("Test"));
    // The text is no format string, so its %s must reach the file unchanged. With true the line
    // starts with the time, 18 characters and a bar; with false it is indented by 18 blanks.
    EXPECT_TRUE(log.WriteSystemLog("100%s\r\n", true));
    EXPECT_TRUE(log.WriteSystemLog("plain\r\n", false));
    ASSERT_THAT(files(), SizeIs(1));
    EXPECT_THAT(ReadFile("resultLog/" + files()[0]),
                MatchesRegex("(.|\r|\n)*[0-9]{2}-[0-9]{2} [0-9:]{8}\\.[0-9]{3}\\|100%s\r\n {18}\\|?plain\r\n"));
    // A text of up to 1005 bytes is written whole; a longer one is cut, and marked.
    EXPECT_TRUE(log.WriteSystemLog(std::string(1005, 'a'), false));
    // 1002 bytes of the text and the three of the mark and line end add up to 1005 again.
    EXPECT_TRUE(log.WriteSystemLog(std::string(1006, 'b'), false));
    EXPECT_THAT(ReadFile("resultLog/" + files()[0]), EndsWith(std::string(18, ' ') + std::string(1005, 'a') +
                                                              std::string(18, ' ') + std::string(1002, 'b') + "$\r\n"));

    // More than eleven million bytes, and still one file, because lines without a time do not
    // start a new one.
    for (int line = 0; line < 11'000; ++line)
        ASSERT_TRUE(log.WriteSystemLog(std::string(1000, 'x'), false));
    EXPECT_THAT(files(), SizeIs(1));
    // The new file's name has to differ, and it holds the time.
    ASSERT_TRUE(WaitFor([before = GameDateTime::Now()] { return GameDateTime::Now() != before; }));
    EXPECT_TRUE(log.WriteSystemLog("only a line with a time rolls over\r\n", true));
    ASSERT_THAT(files(), SizeIs(2));
    EXPECT_THAT(
        ReadFile("resultLog/" + files()[1]),
        MatchesRegex("[0-9 :.|-]{19}\\[Notify\\] elapsed time after turn on !! [ 0-9]{2}Day [ 0-9]{2}h:[ 0-9]{2}m:"
                     "[ 0-9]{2}s LogFileCreateCount\\( 2\\) ServerCreateTime\\[ERROR\\]\r\n"
                     "[0-9 :.|-]{19}only a line with a time rolls over\r\n"));
}

TEST(ResultFile, AFolderThatCannotBeWrittenIsReported)
{
    const CScratchFolder folder;
    // A file of that name keeps the folder from being created, whoever runs the test.
    WriteFile("resultLog", "a file in the folder's place");
    Texts errors;
    CSystemLogManager log([&](const std::string& text) { errors.push_back(text); });
    EXPECT_FALSE(log.InitLogManager("Test"));
    EXPECT_THAT(errors, SizeIs(1));
}

namespace
{

const std::string GOOD_DEPLOYMENT =
    "[Protocol]\nXorTable=" + std::string(256, '7') +
    "\nSequenceMultiplier=3\nSequenceIncrement=5\nSequenceModulus=251\n[Odbc]\nDriver=SQL Server\n"
    "[ServerList]\nKey=    \x01\n[ServerGroupA]\nName=하나\nPreServerAddress=6061\nDatabaseAddress=62\n"
    "DatabasePort=1433\nDatabaseName=db\nDatabaseLogin=63\nDatabasePassword=64\n";

} // namespace

TEST(Deployment, NamesTheFileAndTheKeyThatIsWrong)
{
    const std::string& good = GOOD_DEPLOYMENT;
    const Deployment read = ParseDeployment(good, "site.ini");
    ASSERT_EQ(read.error.toStdString(), "");
    EXPECT_EQ(read.serverGroups.at(0).name, GameText("하나"));
    // Hex 60 61 XORed with the key byte 01 gives 61 60. The blanks before the key are not part of
    // it, or the first character would have been 40, an @.
    EXPECT_EQ(read.serverGroups.at(0).preServerAddress, "a`");

    // The first fault takes two digits away and leaves 254, one byte short of the table. 70000 is
    // beyond the largest port, 65535, and zz is no hex.
    const std::vector<std::array<const char*, 3>> faults{
        {"XorTable=77", "XorTable=", "XorTable"},    {"Modulus=251", "Modulus=0", "SequenceModulus"},
        {"Port=1433", "Port=70000", "DatabasePort"}, {"Login=63", "Login=zz", "DatabaseLogin"},
        {"DatabaseName=db\n", "", "DatabaseName"},   {"Name=하나", "Name=a\nName=b", "Name is given twice"},
    };
    for (const auto& [from, to, named] : faults)
    {
        const Deployment broken =
            ParseDeployment(QString::fromStdString(good).replace(from, to).toStdString(), "site.ini");
        EXPECT_THAT(broken.error.toStdString(), testing::AllOf(HasSubstr("site.ini"), HasSubstr(named)));
        // A faulty file gives no groups at all, even where some of its keys could be read.
        EXPECT_THAT(broken.serverGroups, IsEmpty());
    }
}

TEST(Deployment, TakesOnlyARegularFileThatNoRealOneWouldOutgrow)
{
    const CScratchFolder folder;
    const std::string good = GOOD_DEPLOYMENT + ";"; // A comment without a line end fills it to the bound.
    // The padding belongs to the comment, so this file is exactly as long as allowed and still
    // valid; the next one is longer by one byte.
    WriteFile("bound.ini", good + std::string(MAX_DEPLOYMENT_BYTES - good.size(), 'x'));
    WriteFile("over.ini", good + std::string(MAX_DEPLOYMENT_BYTES - good.size() + 1, 'x'));
    ASSERT_EQ(::mkfifo("fifo.ini", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.ini"), 0);

    const Deployment bound = LoadDeployment("bound.ini");
    EXPECT_EQ(bound.error.toStdString(), "");
    EXPECT_THAT(bound.serverGroups, SizeIs(1));
    const std::vector<std::pair<const char*, const char*>> refused{
        {"over.ini", "Longer than 1048576 bytes"},
        {"fifo.ini", "Not a regular file"},
        {"zero.ini", "Not a regular file"},
        {"/dev/zero", "Not a regular file"},
    };
    for (const auto& [path, problem] : refused)
        EXPECT_EQ(LoadDeployment(path).error.toStdString(),
                  Format("Cannot use the deployment file %s:\n%s.", path, problem));
}

TEST(ReadRegularFile, TakesOnlyARegularFileWithinItsBound)
{
    using enum platform::FileContents::Fault;
    const CScratchFolder folder;
    // Sizes around the limit of 100 that is passed below; a file of exactly 100 bytes is still
    // read, and an empty one is no fault.
    for (const int size : {0, 99, 100, 101})
        WriteFile(QString::number(size), std::string(static_cast<std::size_t>(size), 'x'));
    ASSERT_EQ(::mkfifo("fifo", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero"), 0);
    ASSERT_TRUE(QDir().mkdir("folder"));
    WriteFile("huge", "");
    ASSERT_EQ(::truncate("huge", std::int64_t{1} << 40), 0); // Sparse: were it read, this test would not end.

    // A device reports no useful size, so the kind of file has to be checked as well as its
    // length, and through a symbolic link too. A FIFO without a writer would block a plain open
    // for reading. Whatever the fault, no bytes come back.
    const std::vector<std::tuple<const char*, platform::FileContents::Fault, std::size_t>> files{
        {"0", None, 0},
        {"99", None, 99},
        {"100", None, 100},
        {"101", TooLarge, 0},
        {"huge", TooLarge, 0},
        {"fifo", NotRegular, 0},
        {"zero", NotRegular, 0},
        {"folder", NotRegular, 0},
        {"/dev/zero", NotRegular, 0},
        {"missing", Unreadable, 0},
    };
    for (const auto& [path, fault, size] : files)
    {
        const platform::FileContents read = platform::ReadRegularFile(path, 100);
        EXPECT_EQ(read.fault, fault) << path;
        EXPECT_EQ(read.bytes.size(), size) << path;
    }
    EXPECT_EQ(platform::ReadRegularFile("missing", 100).Problem(100), "No such file or directory");
    EXPECT_EQ(platform::ReadRegularFile("101", 100).Problem(100), "Longer than 100 bytes");
}

namespace
{

/// Ticks through three times, and then stands still.
class CRecordingTimer final : public CTickManager
{
public:
    // The base is constructed before `ticks` and `m_times`, so the clock must not be read until
    // CreateThread. Reads 0, 1 and 2 give the three times, and later ones repeat the last.
    explicit CRecordingTimer(std::chrono::milliseconds interval)
        : CTickManager(interval, [this] { return m_times[std::min(ticks++, 2)]; })
    {
        // Added in the wrong order on purpose: the event due first comes second.
        AddTickEvent({2010, 3, 1, 0, 0, 1}, {2});
        AddTickEvent({2010, 3, 1}, {1});
    }
    // The thread calls the hooks below and uses these members, so it has to end before they are
    // destroyed.
    ~CRecordingTimer() override { StopThread(); }

    std::atomic<int> ticks = 0;
    std::string hooks;

private:
    void DoTickEvent(const GameDateTime&, const TickEvent& event) override { hooks += std::to_string(event[0]); }
    void DoEveryTickWork(const GameDateTime&) override { hooks += '|'; }
    void DoMonthlyWork(const GameDateTime&) override { hooks += 'M'; }
    void DoDailyWork(const GameDateTime&) override { hooks += 'D'; }
    void DoHourlyWork(const GameDateTime&) override { hooks += 'h'; }
    void DoMinutelyWork(const GameDateTime&) override { hooks += 'm'; }
    void DoSecondlyWork(const GameDateTime&) override { hooks += 's'; }

    const std::array<GameDateTime, 3> m_times{{{2010, 2, 28, 23, 59, 0}, {2010, 3, 1}, {2010, 3, 1, 0, 0, 30}}};
};

} // namespace

TEST(TickManager, RunsDueEventsAndTheHooksOfWhatChanged)
{
    CRecordingTimer timer(std::chrono::milliseconds(1));
    ASSERT_TRUE(timer.CreateThread());
    EXPECT_FALSE(timer.CreateThread());
    ASSERT_TRUE(WaitFor([&] { return timer.ticks > 3; }));
    EXPECT_TRUE(timer.StopThread());
    EXPECT_FALSE(timer.StopThread());
    // In a tick the due events come first, then the bar, then the hooks of the fields that
    // changed. The first tick counts as a change of month, day, hour and minute. The second runs
    // event 1 and the same hooks, as its seconds are still 0. The third runs event 2 and only the
    // seconds hook, and the fourth finds nothing to do. More bars may follow before the thread
    // stops.
    EXPECT_THAT(timer.hooks, StartsWith("|MDhm1|MDhm2|s|"));

    CRecordingTimer slow(std::chrono::hours(1));
    // Stopping must not wait for the hour to pass, and no tick may run before the first interval
    // is over.
    EXPECT_TRUE(slow.CreateThread() && slow.StopThread());
    EXPECT_EQ(slow.ticks, 0);
}
