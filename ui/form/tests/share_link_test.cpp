// The share link: links written by every page so far open the texts they hold,
// in the opener's separator where the two pages would read a number alike only
// so, and hostile fragments open nothing.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "form/share_link.h"
#include "test_support.h"

namespace {

using form::share::LinkTexts;
using testing_support::PrintTo;

// The cases below keep pointers to these two, so they have to live as long as the tests run.
const core::FormatSettings kComma{",", "\u00a0"};
const core::FormatSettings kPoint{".", ","};

// The texts and the flag together tell three outcomes apart: texts that open, a fragment that is
// simply no link (none, not refused), and a link turned down (none, refused), which the page has
// to mention.
struct FragmentCase {
    const char* name;
    std::string fragment;
    const core::FormatSettings* opener;
    std::optional<LinkTexts> texts;  // none: the fragment holds no inputs
    bool refused = false;            // and the page says the link was not used
};

class ReadFragmentTest : public testing::TestWithParam<FragmentCase> {};

// ReadFragment gives the texts without the flag, so it must agree with OpenFragment in each case,
// the refused ones included.
TEST_P(ReadFragmentTest, OpensTheTextsItHolds) {
    const FragmentCase& c = GetParam();
    const form::share::OpenedLink opened = form::share::OpenFragment(c.fragment, *c.opener);
    EXPECT_EQ(opened.texts, c.texts);
    EXPECT_EQ(opened.refused, c.refused);
    EXPECT_EQ(form::share::ReadFragment(c.fragment, *c.opener), c.texts);
}

// The longest value that opens. The limit counts characters, not bytes: 300 times "š" is 600 bytes
// and 1800 characters of fragment and still opens, while 301 sevens are refused.
const std::string kLongest(300, '7');
const std::string kMegabyte(1'000'000, '7');

std::string Repeated(std::string_view part, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) text += part;
    return text;
}

// The defaults' link with the deposit's value given.
std::string WithDeposit(std::string_view deposit) {
    // The deposit goes in as it is, so the caller must have percent-encoded whatever would end the
    // value or not decode.
    return "#v=1&d=,&vklad=" + std::string(deposit) + "&urok=1&obdobie=polrok&pocet=60";
}

// The expected texts stand in the order deposit, rate, period, count. In the first cases d=, names
// the sharer's separator and vklad=113%2C4 decodes to "113,4"; an opener with a decimal point gets
// "113.4", and "60" and "polrok" stay. Some refused values are easily misread: 1%00000 is "1", a
// NUL and "000", and %E0%A4%A ends in half an escape. A key that belongs to no input is still
// decoded and checked, so a control or a broken escape there refuses the whole link.
INSTANTIATE_TEST_SUITE_P(
    Links, ReadFragmentTest,
    testing::Values(
        // Links shared before the link was read here.
        FragmentCase{"DefaultsWithAComma", "#v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60", &kComma,
                     LinkTexts{"113,4", "1", "polrok", "60"}},
        FragmentCase{"DefaultsWithACommaOpenedWithAPoint", "#v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60",
                     &kPoint, LinkTexts{"113.4", "1", "polrok", "60"}},
        FragmentCase{"WithoutTheHash", "v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60", &kComma,
                     LinkTexts{"113,4", "1", "polrok", "60"}},
        FragmentCase{"PointOpenedWithAComma", "#v=1&d=.&vklad=113.4&urok=1.5&obdobie=polrok&pocet=60", &kComma,
                     LinkTexts{"113,4", "1,5", "polrok", "60"}},
        // A text the sharer's page refused stays refused on the opener's.
        FragmentCase{"APointRefusedBesideACommaOpenedWithAPoint", "#v=1&d=,&vklad=1.000&urok=1&obdobie=polrok&pocet=60",
                     &kPoint, LinkTexts{"1,000", "1", "polrok", "60"}},
        FragmentCase{"ACommaRefusedBesideAPointOpenedWithAComma", "#v=1&d=.&vklad=1%2C000&urok=1&obdobie=polrok&pocet=60",
                     &kComma, LinkTexts{"1.000", "1", "polrok", "60"}},
        // Every number the sharer's separator makes, blanks around it and exponents included.
        FragmentCase{"BlanksAndExponents", "#v=1&d=.&vklad=%20113.4%20&urok=.5e1&obdobie=polrok&pocet=60", &kComma,
                     LinkTexts{" 113,4 ", ",5e1", "polrok", "60"}},
        FragmentCase{"ALoneSideOfTheSeparator", "#v=1&d=.&vklad=5.&urok=-1.5E%2B0&obdobie=polrok&pocet=60", &kComma,
                     LinkTexts{"5,", "-1,5E+0", "polrok", "60"}},
        // Each key's first value counts; keys of no input are left alone.
        FragmentCase{"RepeatedAndUnknownKeys", "#v=1&d=,&vklad=5&urok=1&obdobie=rok&pocet=3&pocet=4&in%C3%A9=x",
                     &kComma, LinkTexts{"5", "1", "rok", "3"}},
        FragmentCase{"PartsWithoutAValue", "#x&v=1&&d=,&vklad=5&urok=1&obdobie=rok&pocet=3&", &kComma,
                     LinkTexts{"5", "1", "rok", "3"}},
        FragmentCase{"AnEmptySeparatorChangesNothing", "#v=1&d=&vklad=1.5&urok=1,5&obdobie=rok&pocet=3", &kComma,
                     LinkTexts{"1.5", "1,5", "rok", "3"}},
        // Texts are texts: markup, the replacement character and the longest value stand as they are.
        FragmentCase{"Markup", "#v=1&d=,&vklad=%3Cimg%20src%3Dx%20onerror%3Dalert(1)%3E&urok=%3Cb%3E&obdobie=rok&pocet=3",
                     &kComma, LinkTexts{"<img src=x onerror=alert(1)>", "<b>", "rok", "3"}},
        FragmentCase{"TheReplacementCharacter", "#v=1&d=,&vklad=%EF%BF%BD&urok=1&obdobie=rok&pocet=3", &kComma,
                     LinkTexts{"\uFFFD", "1", "rok", "3"}},
        FragmentCase{"TheLongestValue", WithDeposit(kLongest), &kComma, LinkTexts{kLongest, "1", "polrok", "60"}},
        FragmentCase{"ThreeHundredLetters", WithDeposit(Repeated("%C5%A1", 300)), &kComma,
                     LinkTexts{Repeated("š", 300), "1", "polrok", "60"}},
        FragmentCase{"CharactersBesideTheControls", WithDeposit("1%C2%80%E2%80%8B%E2%80%A9%D8%9B%E2%81%AA%EF%BB%BF"),
                     &kComma, LinkTexts{"1\u0080\u200B\u2029\u061B\u206A\uFEFF", "1", "polrok", "60"}},
        // Refused: a value a field would show otherwise than it reads, or longer than any input.
        FragmentCase{"ANul", "#v=1&d=,&vklad=1%00000&urok=1&obdobie=polrok&pocet=60", &kComma, std::nullopt, true},
        FragmentCase{"ManyControlsAfterANumber", WithDeposit("1" + Repeated("%01", 200'000)), &kComma, std::nullopt,
                     true},
        FragmentCase{"ATab", WithDeposit("1%09"), &kComma, std::nullopt, true},
        FragmentCase{"ADelete", WithDeposit("1%7F"), &kComma, std::nullopt, true},
        FragmentCase{"ABidirectionalControl", WithDeposit("%E2%80%AE1"), &kComma, std::nullopt, true},
        FragmentCase{"ABidirectionalControlAfterANul", WithDeposit("1%00%E2%81%A6000"), &kComma, std::nullopt, true},
        FragmentCase{"AControlInAnotherInput", "#v=1&d=,&vklad=1&urok=1&obdobie=polrok%0A&pocet=60", &kComma,
                     std::nullopt, true},
        FragmentCase{"AControlInAKeyOfNoInput", "#v=1&d=,&vklad=1&urok=1&obdobie=polrok&pocet=60&x=%1B", &kComma,
                     std::nullopt, true},
        FragmentCase{"OneCharacterTooMany", WithDeposit(kLongest + "7"), &kComma, std::nullopt, true},
        FragmentCase{"AMegabyte", "#v=1&d=,&vklad=" + kMegabyte + "&urok=1&obdobie=rok&pocet=3", &kComma,
                     std::nullopt, true},
        // No inputs: another version, no separator, a key missing; a value that does not decode is refused.
        FragmentCase{"Nothing", "", &kComma, std::nullopt},
        FragmentCase{"AnotherWord", "#nic", &kComma, std::nullopt},
        FragmentCase{"AnotherVersion", "#v=2&d=,&vklad=5&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt},
        FragmentCase{"NoSeparator", "#v=1&vklad=5&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt},
        FragmentCase{"AKeyMissing", "#v=1&d=,&vklad=5&urok=1&obdobie=rok", &kComma, std::nullopt},
        FragmentCase{"AnEncodedSurrogate", "#v=1&d=,&vklad=%ED%A0%80&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt, true},
        FragmentCase{"ACutSequence", "#v=1&d=,&vklad=%E0%A4%A&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt, true},
        FragmentCase{"ALonePercent", "#v=1&d=,&vklad=%&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt, true},
        FragmentCase{"AnOverlongForm", "#v=1&d=,&vklad=%C0%AF&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt, true},
        FragmentCase{"AContinuationAlone", "#v=1&d=,&vklad=%80&urok=1&obdobie=rok&pocet=3", &kComma, std::nullopt, true},
        FragmentCase{"BeyondUnicode", "#v=1&d=,&vklad=%F4%90%80%80&urok=1&obdobie=rok&pocet=3", &kComma,
                     std::nullopt, true},
        FragmentCase{"AnUnknownKeyThatDoesNotDecode", "#v=1&d=,&vklad=5&urok=1&obdobie=rok&pocet=3&x=%G0", &kComma,
                     std::nullopt, true}),
    testing_support::RowName());

// UTF-8 of one code point, percent-encoded.
std::string Encoded(char32_t c) {
    std::string bytes;
    // Only code points below 0x10000 are handled, which take at most three bytes; a larger one
    // would come out wrong. The highest one used below is 0xFEFF.
    if (c < 0x80) {
        // The braces make a string of exactly one character, so for code point 0 it holds a NUL
        // byte and is not empty, and the result is %00.
        bytes = {static_cast<char>(c)};
    } else if (c < 0x800) {
        // Shifts bind tighter than | here. For 0xA0 the first byte is 0xC0 | 2 and the second 0x80
        // | 0x20, which gives %C2%A0.
        bytes = {static_cast<char>(0xC0 | c >> 6), static_cast<char>(0x80 | (c & 0x3F))};
    } else {
        // For 0x202E the three parts are 2, 0 and 0x2E, so the bytes are E2 80 AE and the result
        // is %E2%80%AE, the value that the bidirectional case above spells out.
        bytes = {static_cast<char>(0xE0 | c >> 12), static_cast<char>(0x80 | (c >> 6 & 0x3F)),
                 static_cast<char>(0x80 | (c & 0x3F))};
    }
    std::string encoded;
    for (const char byte : bytes) {
        constexpr std::string_view kHex = "0123456789ABCDEF";
        encoded += '%';
        // char may be signed, and a byte such as 0xE2 would then be negative and index outside the
        // digits. The cast keeps it at 226, which gives "E" and "2".
        encoded += kHex[static_cast<unsigned char>(byte) >> 4];
        encoded += kHex[static_cast<unsigned char>(byte) & 15];
    }
    return encoded;
}

// Each control and bidirectional control refuses the link, in any place of a
// value; the characters next to them in Unicode do not.
TEST(OpenFragmentTest, RefusesEveryControlAndNothingBesideThem) {
    // The single code points are listed and the three ranges added by the loops, both ends
    // included: 4 + 32 + 5 + 4 = 45 controls, each tried in three places.
    std::vector<char32_t> controls{0x7F, 0x061C, 0x200E, 0x200F};
    for (char32_t c = 0; c <= 0x1F; ++c) controls.push_back(c);
    for (char32_t c = 0x202A; c <= 0x202E; ++c) controls.push_back(c);
    for (char32_t c = 0x2066; c <= 0x2069; ++c) controls.push_back(c);
    for (const char32_t c : controls) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        // The control stands before, between and after digits, since a check that trims the ends
        // or stops at the first odd character would miss one of the places. The list's strings
        // live until the loop ends, so the reference stays valid.
        for (const std::string& deposit : {Encoded(c) + "1", "1" + Encoded(c) + "5", "15" + Encoded(c)}) {
            const auto opened = form::share::OpenFragment(WithDeposit(deposit), kComma);
            EXPECT_FALSE(opened.texts.has_value()) << deposit;
            EXPECT_TRUE(opened.refused) << deposit;
        }
    }
    // Mostly the nearest neighbours of the refused ranges, such as 0x2029 and 0x202F around 0x202A
    // to 0x202E, so a range one too wide fails here. 0x80 and 0x9F show that the controls above
    // 0x7F are let through.
    for (const char32_t c : {0x20, 0x7E, 0x80, 0x9F, 0xA0, 0x061B, 0x061D, 0x200D, 0x2010, 0x2029, 0x202F, 0x2065,
                             0x206A, 0xFEFF}) {
        SCOPED_TRACE(static_cast<unsigned>(c));
        const auto opened = form::share::OpenFragment(WithDeposit("1" + Encoded(c) + "5"), kComma);
        // Only the opening is checked, not the number: "1~5" is no amount, yet the link opens and
        // the text is left for the page to judge.
        EXPECT_TRUE(opened.texts.has_value());
        EXPECT_FALSE(opened.refused);
    }
}

// text is what the sharer typed, from the sharer's decimal separator and opened what the opener's
// field shall hold.
struct SeparatorCase {
    const char* name;
    const char* text;
    const char* from;
    const core::FormatSettings* opener;
    const char* opened;
};

class WithSeparatorTest : public testing::TestWithParam<SeparatorCase> {};

// This calls the conversion directly, without a fragment around it, so a failure here points at
// the separator's rule and not at the decoding.
TEST_P(WithSeparatorTest, KeepsWhatTheSharersPageRead) {
    const SeparatorCase& c = GetParam();
    EXPECT_EQ(form::share::WithSeparator(c.text, c.from, *c.opener), c.opened);
}

// Three outcomes are covered. A number in the sharer's separator takes the opener's: "113,4"
// becomes "113.4". A text the sharer's page refused but the opener's would read is turned round so
// that it stays refused: "1.000" from a comma page would be 1 on a point page, so it becomes
// "1,000". Whatever is a number in neither, such as "a,b", "1,5,0" or "e5", is left alone. Blanks
// and control characters around a number do not stop it from being one.
INSTANTIATE_TEST_SUITE_P(
    Texts, WithSeparatorTest,
    testing::Values(
        SeparatorCase{"ANumberTakesTheOpenersSeparator", "113,4", ",", &kPoint, "113.4"},
        SeparatorCase{"AndBack", "113.4", ".", &kComma, "113,4"},
        SeparatorCase{"TheSameSeparatorChangesNothing", "1.000", ",", &kComma, "1.000"},
        SeparatorCase{"AWholeNumberStays", "60", ",", &kPoint, "60"},
        SeparatorCase{"AWordStays", "polrok", ",", &kPoint, "polrok"},
        SeparatorCase{"AWordWithASeparatorStays", "a,b", ",", &kPoint, "a,b"},
        // Refused at the sharer's page, refused at the opener's too, not read as 1 or 1.5.
        SeparatorCase{"APointBesideADecimalCommaStaysRefused", "1.000", ",", &kPoint, "1,000"},
        SeparatorCase{"ACommaBesideADecimalPointStaysRefused", "1,5", ".", &kComma, "1.5"},
        SeparatorCase{"TwoSeparatorsStayRefused", "1,5,0", ",", &kPoint, "1,5,0"},
        SeparatorCase{"AnExponentAlone", "e5", ",", &kPoint, "e5"},
        SeparatorCase{"ControlsAroundIt", "\t-,5e-1\x01", ",", &kPoint, "\t-.5e-1\x01"}),
    testing_support::RowName());

// What a page writes, another page opens as it was typed.
TEST(ShareAddressTest, WritesTheFragmentEveryPageReads) {
    // The address already has a fragment, #stare, which must be replaced and not added to. The
    // separator after d= is written bare, while the comma inside a value becomes %2C.
    const LinkTexts texts{"113,4", "1", "polrok", "60"};
    EXPECT_EQ(form::share::ShareAddress("https://example.org/sporenie/#stare", texts, ","),
              "https://example.org/sporenie/#v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60");
    // The deposit holds the characters that would split the fragment, the rate a percent sign and
    // a blank, the period letters of two bytes. The count holds the marks that JavaScript's
    // encodeURIComponent leaves bare, and a plus, which it encodes.
    const LinkTexts awkward{"a&b=c#d", "100 %", "štvrťrok", "-_.!~*'()+"};
    const std::string address = form::share::ShareAddress("http://127.0.0.1:8000/", awkward, ".");
    EXPECT_EQ(address,
              "http://127.0.0.1:8000/#v=1&d=.&vklad=a%26b%3Dc%23d&urok=100%20%25&obdobie=%C5%A1tvr%C5%A5rok"
              "&pocet=-_.!~*'()%2B");
    // The first # in the address is where the fragment starts, because the one in the deposit was
    // written as %23. The opener has the writer's separator, so nothing is converted and the texts
    // must come back unchanged.
    EXPECT_EQ(form::share::ReadFragment(address.substr(address.find('#')), kPoint), awkward);
}

// The solver's inputs ride along under keys of their own: all of them or none,
// its lists by their items' texts; a link that carries them only in part, or a
// list's value that is none of its items, opens nothing.
using form::solver::Inputs;
using form::solver::Sought;

// The window's own inputs as a fragment with its leading #. The solver's keys are appended to it,
// and one case drops the # to put this part last.
const std::string kWindowPart = "#v=1&d=,&vklad=113%2C4&urok=1&obdobie=polrok&pocet=60";
const LinkTexts kWindowTexts{"113,4", "1", "polrok", "60"};
// "500 at the start of each year, 3 %, 4 years, no tax", the count sought.
const std::string kSolverPart =
    "&u_hladam=po%C4%8Det%20obdob%C3%AD&u_vklad=500&u_pociatok=0&u_vklady=na%20za%C4%8Diatku%20obdobia"
    "&u_urok=3%2C5&u_dan=0&u_obdobie=rok&u_pocet=&u_suma=2154%2C57";
// The same inputs as they are held in memory. The lists are kept as indexes but travel as texts:
// timing 0 is "na začiatku obdobia" and period 3 is "rok". The count is what is sought, so its
// text is empty; the key u_pocet is still written, and an empty value counts as present.
const Inputs kSolverInputs{Sought::Count, "500", "0", 0, "3,5", "0", 3, "", "2154,57"};

// What an opener with a decimal point gets. Only the rate and the goal hold a separator, and the
// argument is a copy, so the shared constant stays as it is.
Inputs WithPoints(Inputs inputs) {
    inputs.rate = "3.5";
    inputs.goal = "2154.57";
    return inputs;
}

std::string Replacing(std::string text, const std::string& part, const std::string& by) {
    // Only the first occurrence is replaced. If the part is not in the text, find() gives npos and
    // replace() throws std::out_of_range, so a misspelt part cannot pass as a test of the
    // unchanged link.
    return text.replace(text.find(part), part.size(), by);
}

// Unlike the fragment cases above there is no flag for a refusal: a link either gives the window's
// texts, with or without the solver's inputs, or nothing.
struct SolverLinkCase {
    const char* name;
    std::string fragment;
    const core::FormatSettings* opener;
    std::optional<form::share::Link> link;  // none: the link opens nothing
};

class ReadLinkTest : public testing::TestWithParam<SolverLinkCase> {};

// The whole Link is compared, so a case fails as well when the window's texts open but the
// solver's inputs were dropped silently.
TEST_P(ReadLinkTest, OpensTheSolverWithAllItsInputsOrNothing) {
    const SolverLinkCase& c = GetParam();
    EXPECT_EQ(form::share::ReadLink(c.fragment, *c.opener), c.link);
}

using form::share::Link;

// In the reordered case u_dan comes as 0, then 19, then 0 again inside the solver's part, and the
// first one counts. One solver key alone spoils a link whose window part is complete, and the
// solver's keys without the window's open nothing either. List values must match an item's text
// exactly: "Počet období" with a capital fails, and so does the index 0, although that is how the
// item is held in memory.
INSTANTIATE_TEST_SUITE_P(
    Solver, ReadLinkTest,
    testing::Values(
        SolverLinkCase{"WithoutTheSolversKeys", kWindowPart, &kComma, Link{kWindowTexts, std::nullopt}},
        SolverLinkCase{"WithThem", kWindowPart + kSolverPart, &kComma, Link{kWindowTexts, kSolverInputs}},
        SolverLinkCase{"OpenedWithAPoint", kWindowPart + kSolverPart, &kPoint,
                       Link{{"113.4", "1", "polrok", "60"}, WithPoints(kSolverInputs)}},
        SolverLinkCase{"InAnotherOrderWithARepeatedKey", "#u_dan=0&u_dan=19" + kSolverPart + "&" + kWindowPart.substr(1),
                       &kComma, Link{kWindowTexts, kSolverInputs}},
        SolverLinkCase{"MarkupIsAText", Replacing(kWindowPart + kSolverPart, "u_vklad=500", "u_vklad=%3Cb%3E"),
                       &kComma, Link{kWindowTexts, Inputs{Sought::Count, "<b>", "0", 0, "3,5", "0", 3, "", "2154,57"}}},
        SolverLinkCase{"AKeyMissing", Replacing(kWindowPart + kSolverPart, "&u_suma=2154%2C57", ""), &kComma,
                       std::nullopt},
        SolverLinkCase{"OneKeyAlone", kWindowPart + "&u_dan=19", &kComma, std::nullopt},
        SolverLinkCase{"WithoutTheWindowsKeys", "#v=1&d=," + kSolverPart, &kComma, std::nullopt},
        SolverLinkCase{"AListValueThatIsNoItem", Replacing(kWindowPart + kSolverPart, "u_obdobie=rok", "u_obdobie=t%C3%BD%C5%BEde%C5%88"),
                       &kComma, std::nullopt},
        SolverLinkCase{"AnItemInCapitals", Replacing(kWindowPart + kSolverPart, "u_hladam=po", "u_hladam=Po"), &kComma,
                       std::nullopt},
        SolverLinkCase{"AnItemsIndex", Replacing(kWindowPart + kSolverPart, "u_vklady=na%20za%C4%8Diatku%20obdobia",
                                                 "u_vklady=0"),
                       &kComma, std::nullopt},
        SolverLinkCase{"AValueThatDoesNotDecode", Replacing(kWindowPart + kSolverPart, "u_vklad=500", "u_vklad=%ED%A0%80"),
                       &kComma, std::nullopt}),
    testing_support::RowName());

// What a page writes with the solver open, another page opens as it was typed.
TEST(ShareAddressTest, CarriesTheSolversInputsWhereItIsOpen) {
    // The solver's keys follow the window's in a fixed order, and the whole address is compared,
    // so a changed order or a renamed key fails here.
    EXPECT_EQ(form::share::ShareAddress("https://example.org/", kWindowTexts, ",", kSolverInputs),
              "https://example.org/" + kWindowPart + kSolverPart);
    // Here the rate is sought and empty, and the other texts hold separators of the fragment, a
    // percent sign, an exponent and a leading no-break space, which must survive without being
    // trimmed.
    const Inputs awkward{Sought::Rate, "a&b=c#d", "-_.!~*'()+", 2, "", "100 %", 1, "1e5", "\u00a0štvrťrok"};
    const std::string address = form::share::ShareAddress("http://127.0.0.1:8000/", kWindowTexts, ",", awkward);
    EXPECT_EQ(form::share::ReadLink(address.substr(address.find('#')), kComma), (Link{kWindowTexts, awkward}));
    // Sixteen links cover each sought value with each period, so every item's text is written and
    // found again. A text that differs between writing and reading would show only for its own
    // item.
    for (int sought = 0; sought < 4; ++sought) {
        for (int period = 0; period < 4; ++period) {
            Inputs each = kSolverInputs;
            each.sought = static_cast<Sought>(sought);
            // The remainder keeps the timing within 0 to 2 while the period runs to 3, so the
            // periods 0, 1, 2, 3 go with the timings 0, 1, 2, 0.
            each.timing = period % 3;
            each.period = period;
            const std::string link = form::share::ShareAddress("x", kWindowTexts, ",", each);
            // The address is the single letter "x", so cutting one character leaves the fragment
            // from its # on.
            EXPECT_EQ(form::share::ReadLink(link.substr(1), kComma), (Link{kWindowTexts, each})) << link;
        }
    }
}

}  // namespace
