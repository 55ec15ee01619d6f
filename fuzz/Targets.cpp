/*
 * Runs parsers, decoders and query builders on arbitrary input and checks what they promise. Each
 * target turns the input into arguments, calls the code under test, and uses Require to throw
 * std::logic_error if a promise is broken; input that is properly rejected passes. Some targets
 * first take bytes off the front to choose a variant, so their inputs begin with those bytes.
 * FuzzTargets gives the targets by name.
 */
#include "fuzz/Targets.h"

#include "common/text/Localization.h"
#include "common/util/Deployment.h"
#include "logs/block/BlockAccountLog.h"
#include "logs/connection/ConnectionLog.h"
#include "logs/guild/GuildItemLog.h"
#include "logs/integration/IntegrationLog.h"
#include "logs/item/ItemLog.h"
#include "logs/user/UserLog.h"
#include "sandbox/database/Tokens.h"
#include "sandbox/database/Value.h"
#include "shell/context/AdminMessages.h"
#include "war/guild/GuildMark.h"

#include <numeric>

namespace
{

void Require(bool holds, const char* promise)
{
    if (!holds)
        throw std::logic_error(promise);
}

// A view, not a copy: the input must outlive it.
ByteSpan AsBytes(std::string_view input)
{
    return {reinterpret_cast<const std::uint8_t*>(input.data()), input.size()};
}

/// The first byte of an input picks among a target's variants.
std::size_t TakeChoice(std::string_view& input, std::size_t count)
{
    // Bytes count as unsigned, so a first byte of 70 with 64 variants gives 6. Empty input gives
    // variant 0.
    const std::size_t choice = input.empty() ? 0 : AsBytes(input)[0] % count;
    input.remove_prefix(std::min<std::size_t>(input.size(), 1));
    return choice;
}

// Feeds the stream to one packet in runs of at most runSize bytes and collects the messages until
// the stream ends or is found invalid. A runSize of 0 would never advance, so it is allowed only
// for an empty stream, which skips the loop.
std::vector<Message> ReadMessages(ByteSpan stream, std::size_t runSize)
{
    PacketCipher cipher;
    // A fixed table, so that every reading of the same bytes is deciphered alike.
    std::iota(cipher.PacketXorTable.begin(), cipher.PacketXorTable.end(), 1);
    CRecvPacket packet(cipher);
    std::vector<Message> messages;
    while (!stream.empty())
    {
        ByteSpan run = stream.first(std::min(runSize, stream.size()));
        const std::size_t offered = run.size();
        const CRecvPacket::Outcome outcome = packet.AddData(run);
        // AddData leaves in the run what it did not take: if 10 of 64 bytes remain, the stream
        // advances by 54 and those 10 are offered again.
        stream = stream.subspan(offered - run.size());
        if (outcome == CRecvPacket::Outcome::Invalid)
            break;
        if (outcome == CRecvPacket::Outcome::NeedsMore)
            continue;

        // A block of its own, so that a read beyond the payload is one beyond an allocation.
        const Message payload(packet.Payload().begin(), packet.Payload().end());
        for (const ByteSpan message : SplitPayload(payload).messages)
        {
            messages.emplace_back(message.begin(), message.end());
            // The decoded text is not used; the point is to run the decoding and conversion on
            // hostile bytes.
            if (TypeOf(message) == T_PA_ADMIN_GET_SERVER_INFO_OK)
                for (const SAdminServerGroupInfo& group : DecodeEntries<MSG_PA_ADMIN_GET_SERVER_INFO_OK>(message))
                    ToQString(group.IMServer.GetString());
        }
        // Makes the packet ready for the next one in the stream. The payload was copied out before
        // this.
        packet.Reset();
    }
    return messages;
}

void FuzzStream(std::string_view input)
{
    // Runs are 1 to 64 bytes long. The second reading below offers all the bytes at once, and has
    // to find the same messages.
    const std::size_t runSize = 1 + TakeChoice(input, 64);
    Require(ReadMessages(AsBytes(input), runSize) == ReadMessages(AsBytes(input), input.size()),
            "Any split of a stream gives the same messages.");
}

void FuzzGuildMark(std::string_view input)
{
    // Input that gives no mark passes. The product is taken in 64 bits, so that large dimensions
    // cannot overflow it.
    if (const std::optional<GuildMarkBitmap> mark = CreateBitmapFromBMPData(AsBytes(input)))
        Require(mark->width > 0 && mark->height > 0 &&
                    std::ssize(mark->pixels) == std::int64_t{mark->width} * mark->height,
                "A mark has as many pixels as it says.");
}

void FuzzLocalization(std::string_view input)
{
    const auto file = static_cast<CLocalization::File>(TakeChoice(input, CLocalization::FileCount));
    CLocalization::Table table;
    // An empty result from ReadTable counts as success here, and only then must the table have
    // rows.
    Require(!CLocalization::ReadTable(file, input, 1, table).empty() || !table.empty(),
            "A file that was read gave rows.");
}

void FuzzDeployment(std::string_view input)
{
    const Deployment deployment = ParseDeployment(input, "deployment.ini");
    Require(deployment.error.isEmpty() || deployment.serverGroups.empty(), "Nothing of a faulty file is used.");
    // Called only to see that it copes with any length; the result is dropped.
    deployment.cipher.SeedSequence(input.size());
}

/// The query as a server reads it, with every value replaced by a mark.
sandbox::Tokens StructureOf(const CSqlText& query)
{
    sandbox::Tokens tokens = sandbox::Tokenize(sandbox::FromWire(query.Text()));
    std::erase(tokens, "-"); // A number's sign. Two of them would have been a comment.
    // Both 'abc' and 42 become ?, so two queries that differ only in their values compare equal.
    // Anything that escaped its quotes would remain as extra tokens.
    for (sandbox::Token& token : tokens)
        if (token.front() == '\'' || std::isdigit(static_cast<unsigned char>(token.front())))
            token = "?";
    return tokens;
}

std::vector<CSqlText> QueriesFor(std::size_t log, std::size_t kind, const std::string& typed)
{
    // Choices 0 to 4 are these logs and 5 is BuildWhereClause, so the count that FuzzQuery passes
    // to TakeChoice must be one more than this array's size.
    static const std::array<GameLog, 5> LOGS{ConnectionLog(), UserLog(), ItemLog(), GuildItemLog(), BlockAccountLog()};
    if (log == LOGS.size())
        return {BuildWhereClause({.accountName = typed, .source = {.name = typed}, .target = {.name = typed}})};
    const LogConditions conditions{
        .account = typed, .character = typed, .tradePartner = typed, .guildName = typed, .adminAccount = typed};
    std::vector<bool> chosen(LOGS[log].kinds.size());
    // Exactly one kind is chosen: with 3 kinds, a byte of 7 picks kind 1.
    chosen[kind % chosen.size()] = true;
    std::vector<CSqlText> queries;
    for (const LogQuery& query : PlanChain(LOGS[log], chosen, conditions))
        queries.push_back(query.text);
    return queries;
}

void FuzzQuery(std::string_view input)
{
    const std::size_t log = TakeChoice(input, 6);
    const std::size_t kind = TakeChoice(input, 256);
    const std::vector<CSqlText> queries = QueriesFor(log, kind, std::string(input));
    // Compares like with like: input that starts with # is measured against "#1", other input
    // against "name", with the same log and kind.
    const std::vector<CSqlText> harmless = QueriesFor(log, kind, input.starts_with('#') ? "#1" : "name");
    // Checked before the loop, which uses one index for both lists.
    Require(queries.size() == harmless.size(), "What is typed adds no query.");
    // A query that was refused may have any structure.
    for (std::size_t i = 0; i < queries.size(); ++i)
        Require(queries[i].Refusal() || StructureOf(queries[i]) == StructureOf(harmless[i]),
                "What is typed does not change the structure of a query.");
}

} // namespace

const std::map<std::string_view, FuzzTarget>& FuzzTargets()
{
    // Built on the first call and kept, so the returned reference stays valid while the program
    // runs.
    static const std::map<std::string_view, FuzzTarget> TARGETS{{"stream", FuzzStream},
                                                                {"guild-mark", FuzzGuildMark},
                                                                {"localization", FuzzLocalization},
                                                                {"deployment", FuzzDeployment},
                                                                {"query", FuzzQuery}};
    return TARGETS;
}
