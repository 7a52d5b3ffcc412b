/*
 * Tests the rules behind an exemption's checks as plain functions, with no form involved: how a
 * found value is compared with the expected one, which values a check's command receives, and how
 * the automatic observation is shortened. The first two go through tables of cases and end with
 * input that must throw.
 */
#include "claims/exemptions/decisao.h"
#include "support/printing.h"

// Two numbers compare by value, with a comma for decimals: 10 is not below 9, though as text it
// would be. Other values compare as text, where case counts. "Está em" splits its list at commas
// and spaces unless quotes hold an item together, and numbers do not pass it even when listed. An
// unknown operator gives false.
TEST(ExemptionChecks, CompareAsNumbersOrAsText)
{
    const struct {
        const char *found, *operation, *expected;
        bool passes;
    } cases[] = {
        {"10", "<", "9", false},
        {"10", ">=", "9,5", true},
        {"1,50", "=", "1,5", true},
        {"2", "<>", "2,0", false},
        {"2", "<=", "2", true},
        {"abc", "<", "abd", true},
        {"Sim", "=", "sim", false},
        {"Z", "<", "a", true},
        {"-5", "<", "-3", false},
        {"B", "Está em", "A,B,C", true},
        {"B", "Está em", "A B", true},
        {"A B", "Está em", "A B", false},
        {"A B", "Está em", R"("A B", C)", true},
        {"", "Está em", "A,B", false},
        {"2", "Está em", "2", false},
        {"2", "Está em", "1,2,3", false},
        {"a", "like", "a", false},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ComparaValores(each.found, each.operation, each.expected), each.passes)
            << each.found << ' ' << each.operation << ' ' << each.expected;

    // Against the number 0, an empty value or one with two commas is an error and does not fall
    // back to text.
    EXPECT_THROW(ComparaValores("", "=", "0"), Error);
    EXPECT_THROW(ComparaValores("1,2,3", ">", "0"), Error);
}

// The names in a command choose one rule for the whole command, not a value for each parameter.
// With ":idContrato, :idPessoa" the first parameter receives the user, 4, and the second stays
// empty. A cast and a colon inside quotes are not parameters.
TEST(ExemptionChecks, TheFirstMatchingNameDecidesTheParameters)
{
    const AlvoDasVariaveis about{.idDispensa = 1, .idContrato = 2, .idMotivo = 3, .idUsuario = 4};
    const std::pair<const char*, QString> cases[] = {
        {"select :qualquer::text, ':x'", "2"},
        {"select :idPessoa", "4"},
        {"select :idMotivo", "3"},
        {"select :idContrato, :idContrato2", "2 2"},
        {"select :idContrato, :idDispensa, :IDCONTRATO", "2 1 2"},
        {"select :idContrato, :idPessoa", "4 "},
        {"select :idContrato, :idDispensa, :idMotivo", "2 1 "},
    };
    for (const auto& [command, expected] : cases) {
        const Sql sql = ComandoDaVariavel(command, about);
        QStringList values;
        for (const Sql::Bound& bound : sql.values())
            values << bound.value.text();
        // An empty value leaves a trailing space after the join, so the parameters left without a
        // value are compared too.
        EXPECT_EQ(values.join(' '), expected) << command;
    }
    EXPECT_THROW(ComandoDaVariavel("select :idDispensa", about), Error);
}

TEST(ExemptionChecks, TheFailedKeysSurviveALongObservation)
{
    // The list of keys takes 13 of the 200 characters, so it is the text before it that is cut, to
    // 187.
    const QString observation = ObservacaoAutomatica(QString(200, 'x'), {"7", "12"});
    EXPECT_EQ(observation.size(), 200);
    EXPECT_TRUE(observation.endsWith("x (IDs: 7, 12)"));
}
