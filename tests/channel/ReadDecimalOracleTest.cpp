// ReadDecimal reads numbers bit by bit so that every platform, the
// WebAssembly build among them, reads them alike. Here it is held against
// the standard library's correctly rounded reader, std::from_chars, over the
// texts the tests already know and over numbers made to sit on the edges
// where rounding decides.
#include "BehaviourTable.h"
#include "FakeDisplay.h"
#include "ReadDecimal.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <string>
#include <system_error>

namespace varnel {
namespace {

struct Oracle {
    std::optional<double> number;
    bool underflow = false; // a nonzero number below the least double
};

// What the reader must give: from_chars on the text as ReadDecimal
// validates it.
Oracle fromChars(const Text& text)
{
    std::string ascii;
    for (char16_t c : text) {
        if (c >= 0x80)
            return {};
        ascii.push_back(static_cast<char>(c));
    }
    std::size_t i = 0;
    while (i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9')
        ++i;
    if (i == 0)
        return {};
    if (i < ascii.size() && ascii[i] == '.')
        for (++i; i < ascii.size() && ascii[i] >= '0' && ascii[i] <= '9';)
            ++i;
    if (i != ascii.size())
        return {};
    const std::size_t leading = ascii.find_first_not_of('0');
    const std::size_t point = std::min(ascii.find('.'), ascii.size());
    if (leading != std::string::npos && leading < point && point - leading > 3)
        return {1000.0};
    double number = 0.0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), number);
    if (result.ec == std::errc::result_out_of_range)
        return {std::nullopt, true};
    if (result.ec != std::errc{} || result.ptr != ascii.data() + ascii.size())
        return {};
    return {number};
}

void expectAgreement(const Text& text)
{
    const std::optional<double> read = ReadDecimal(text);
    const Oracle oracle = fromChars(text);
    const std::string shown = testing::printable(text.size() > 80 ? text.substr(0, 80) : text);
    if (oracle.underflow) {
        // from_chars refuses a number too small for a double; the rules read
        // a text as a double, and the nearest one is zero.
        ASSERT_EQ(read, 0.0) << shown;
        return;
    }
    ASSERT_EQ(read.has_value(), oracle.number.has_value()) << shown;
    if (read) {
        // Bit for bit: the same double, so every rule that asks of it
        // (above 255? rounded to what?) answers the same.
        ASSERT_EQ(std::signbit(*read), std::signbit(*oracle.number)) << shown;
        ASSERT_EQ(*read, *oracle.number) << shown;
    }
}

Text widened(const std::string& bytes)
{
    Text out;
    for (unsigned char c : bytes)
        out.push_back(c);
    return out;
}

// Every run of digits and points in a text, and every tail of such a run:
// the fuzz corpus's texts sit inside its events.
void addNumberLike(std::set<Text>& texts, const Text& text)
{
    texts.insert(text);
    std::size_t i = 0;
    while (i < text.size()) {
        const auto numberLike = [&](std::size_t k) {
            return (text[k] >= u'0' && text[k] <= u'9') || text[k] == u'.';
        };
        if (!numberLike(i)) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && numberLike(end))
            ++end;
        for (std::size_t start = i; start < end; ++start)
            texts.insert(text.substr(start, end - start));
        i = end;
    }
}

TEST(ReadDecimalOracle, AgreesOnTheTablesTextsAndTheFuzzCorpus)
{
    std::set<Text> texts;
    const cases::Table table = cases::readBehaviourTable(VARNEL_BEHAVIOUR_TABLE);
    ASSERT_TRUE(table.errors.empty());
    for (const cases::Row& row : table.rows) {
        for (const Text& text : row.texts)
            addNumberLike(texts, text);
        for (const cases::Action& action : row.actions)
            addNumberLike(texts, action.text);
    }
    std::size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(VARNEL_FUZZ_CORPUS)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::size_t start = 0;
        while (start <= bytes.size()) {
            const std::size_t end = std::min(bytes.find('\n', start), bytes.size());
            addNumberLike(texts, widened(bytes.substr(start, end - start)));
            start = end + 1;
        }
        ++files;
    }
    ASSERT_GT(files, 5u);
    ASSERT_GT(texts.size(), 100u);
    for (const Text& text : texts)
        expectAgreement(text);
}

std::string exactDecimal(double number)
{
    // Every double is a finite decimal; 1100 places hold the deepest.
    char buffer[1200];
    std::snprintf(buffer, sizeof buffer, "%.1100f", number);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    if (text.back() == '.')
        text.pop_back();
    return text;
}

// The last digit of a decimal up or down by one, carrying as needed.
std::string nudged(std::string text, bool up)
{
    if (text.find('.') == std::string::npos)
        text += ".0";
    text += "0";
    if (up) {
        text.back() = '1';
        return text;
    }
    for (std::size_t k = text.size(); k-- > 0;) {
        if (text[k] == '.')
            continue;
        if (text[k] > '0') {
            --text[k];
            return text;
        }
        text[k] = '9';
    }
    return text;
}

std::string halfwayAbove(double number)
{
    // The point halfway to the next double, written out exactly.
    const double next = std::nextafter(number, 1e300);
    char buffer[1300];
    std::snprintf(buffer, sizeof buffer, "%.1100Lf", (static_cast<long double>(number) + next) / 2);
    std::string text = buffer;
    while (text.back() == '0')
        text.pop_back();
    return text;
}

TEST(ReadDecimalOracle, AgreesWhereRoundingDecides)
{
    std::vector<std::string> texts;
    // The halves every value rounds on, 255 and its neighbour, and the
    // least doubles.
    std::vector<double> edges{
        255.0, 0.5, 1.0, 999.0, 0.1, std::ldexp(1.0, -1022), std::ldexp(1.0, -1074), std::ldexp(3.0, -1074)};
    for (int k = 0; k < 256; ++k)
        edges.push_back(k + 0.5);
    for (double edge : edges) {
        for (double near : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e300)}) {
            const std::string exact = exactDecimal(near);
            texts.push_back(exact);
            texts.push_back(nudged(exact, true));
            texts.push_back(nudged(exact, false));
            // x86's long double holds every halfway point exactly.
            const std::string half = halfwayAbove(near);
            texts.push_back(half);
            texts.push_back(nudged(half, true));
            texts.push_back(nudged(half, false));
        }
    }
    // Numbers of every length, and fractions far longer than any double
    // can tell apart, with a nonzero digit far out or none.
    std::mt19937_64 random(20261218);
    const auto digits = [&](std::size_t count) {
        std::string out;
        for (std::size_t k = 0; k < count; ++k)
            out.push_back(static_cast<char>('0' + random() % 10));
        return out;
    };
    for (int k = 0; k < 4000; ++k) {
        std::string text = std::to_string(random() % 1000);
        if (random() % 4 != 0)
            text += "." + std::string(random() % 4 == 0 ? random() % 330 : 0, '0') + digits(random() % 40);
        texts.push_back(text);
    }
    for (const std::size_t zeros : {300u, 322u, 323u, 324u, 330u, 1074u, 1075u, 1076u, 1200u})
        for (const char* tail : {"1", "5", "49", "5000001", "247032822920623272088"}) {
            texts.push_back("0." + std::string(zeros, '0') + tail);
            texts.push_back("0." + std::string(zeros - 1, '0') + "2" + std::string(2000, '0') + tail);
        }
    texts.push_back("254.5" + std::string(5000, '0') + "1");
    texts.push_back("254.5" + std::string(5000, '0'));
    texts.push_back("255." + std::string(3000, '0') + "1");
    for (const std::string& text : texts)
        expectAgreement(widened(text));
}

TEST(ReadDecimalOracle, ANumberTooSmallForADoubleReadsAsZero)
{
    // from_chars reports these out of range; as a double they are zero, and
    // the rules keep them as any other number from 0 to 255.
    EXPECT_EQ(ReadDecimal(u"0." + Text(400, u'0') + u"1"), 0.0);
    EXPECT_EQ(ReadDecimal(u"0." + Text(323, u'0') + u"24703282292062327208828"), 0.0);
    EXPECT_EQ(ReadDecimal(u"0." + Text(323, u'0') + u"24703282292062327208829"), std::ldexp(1.0, -1074));
}

} // namespace
} // namespace varnel
