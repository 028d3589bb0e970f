// The formatting settings taken from a locale: the first character of each
// symbol as UTF-8 bytes, whatever its length.

#include <QtTest>

#include "qt/locale_settings.h"

// Two table-driven tests check how separators become core::FormatSettings: one starts from a
// QLocale, the other hands in the two symbol strings directly, which allows inputs such as empty
// or over-long symbols. QtTest runs each test slot once for every row of the _data slot that
// shares its name. Expected values are byte arrays, so a separator outside ASCII has to come out
// with exactly its UTF-8 bytes.
class LocaleSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void fromLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QByteArray>("decimal");
        QTest::addColumn<QByteArray>("thousands");
        QTest::newRow("C") << "C" << QByteArray(".") << QByteArray(",");
        QTest::newRow("en_US") << "en_US" << QByteArray(".") << QByteArray(",");
        QTest::newRow("de_DE") << "de_DE" << QByteArray(",") << QByteArray(".");
        // Grouping with a no-break space: kept as its two bytes.
        QTest::newRow("sk_SK") << "sk_SK" << QByteArray(",") << QByteArray("\xC2\xA0");
        // A narrow no-break space: three bytes.
        QTest::newRow("fr_FR") << "fr_FR" << QByteArray(",") << QByteArray("\xE2\x80\xAF");
        // Grouping here is U+2019, three bytes in UTF-8, while the decimal sign stays a point, so
        // this row differs from de_DE in both columns.
        QTest::newRow("de_CH") << "de_CH" << QByteArray(".") << QByteArray("\xE2\x80\x99");
    }
    void fromLocale() {
        QFETCH(QString, locale);
        QFETCH(QByteArray, decimal);
        QFETCH(QByteArray, thousands);
        // The locale is built from the row's name, so the outcome does not hang on the regional
        // settings of the machine running the test.
        const core::FormatSettings settings = qtui::FormatSettingsOf(QLocale(locale));
        QCOMPARE(QByteArray::fromStdString(settings.decimalSeparator), decimal);
        QCOMPARE(QByteArray::fromStdString(settings.thousandSeparator), thousands);
    }

    void fromSymbols_data() {
        QTest::addColumn<QString>("decimalPoint");
        QTest::addColumn<QString>("groupSeparator");
        QTest::addColumn<QByteArray>("decimal");
        QTest::addColumn<QByteArray>("thousands");
        // Two empty symbols must still give usable separators, the same point and comma as the C
        // row above.
        QTest::newRow("empty-symbols-fall-back") << "" << "" << QByteArray(".") << QByteArray(",");
        // Both symbols are one character too long: ",." has to shrink to the comma, and the
        // no-break space followed by x to the space's two bytes.
        QTest::newRow("first-character-only") << ",." << "\u00A0x" << QByteArray(",") << QByteArray("\xC2\xA0");
        // A character beyond the BMP is one character of two UTF-16 units.
        QTest::newRow("surrogate-pair-whole") << QString::fromUcs4(U"\U0001D7D8,") << "'"
                                              << QByteArray("\xF0\x9D\x9F\x98") << QByteArray("'");
    }
    void fromSymbols() {
        QFETCH(QString, decimalPoint);
        QFETCH(QString, groupSeparator);
        QFETCH(QByteArray, decimal);
        QFETCH(QByteArray, thousands);
        const core::FormatSettings settings = qtui::FormatSettingsFromSymbols(decimalPoint, groupSeparator);
        QCOMPARE(QByteArray::fromStdString(settings.decimalSeparator), decimal);
        QCOMPARE(QByteArray::fromStdString(settings.thousandSeparator), thousands);
    }
};

QTEST_MAIN(LocaleSettingsTest)
#include "locale_settings_test.moc"
