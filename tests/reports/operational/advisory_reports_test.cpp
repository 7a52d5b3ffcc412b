/*
 * Checks the advisory reports by rewriting a few database rows so that they fit a filter, opening
 * the form by its menu caption and searching the printed text or the exported sheet. The fixture
 * supplies the two shared steps: run clicks the preview and returns its text, and holder prepares
 * a person whom the retirement reports can list. Tests often change one row or one filter and run
 * the same form again, so a difference in the text comes from that change alone.
 */
#include "support/FormTest.h"
#include "support/printing.h"
#include "support/readers.h"

using testing::AllOf;
using testing::Not;

namespace {

class AdvisoryReports : public FormTest {
protected:
    QString run(QWidget& form, const QString& templateName)
    {
        // The preview has to be expected before the click, since the click opens it and that is
        // when text, passed by reference, gets filled.
        QString text;
        user.expect({preview(templateName, text)});
        user.click(form, "Visualizar");
        return text;
    }

    /// A holder with an address and overdue invoices, born on this day.
    Record holder(const QString& born) const
    {
        // A contract with several overdue invoices comes out of the join several times; ordering
        // by contract with limit 1 still gives one row, and the same one on each call over the
        // same data. Both addresses and the profession are required so that the person is complete
        // for the reports.
        const Record contract = db.first(R"(
            select C.idContrato, C.idPessoa, P.nmPessoa from cntContrato C
            join vwFaturasVencidas V using (idContrato)
            join tbgPessoa P on P.idPessoa = C.idPessoa
            join tbgPessoaFisica F on F.idPessoa = C.idPessoa
            where C.idLogradouroReside in (select idLogradouro from vwEndereco)
              and C.idLogradouroCobra in (select idLogradouro from vwEndereco) and F.idProfissao is not null
            order by 1 limit 1)");
        // Death and retirement are cleared so that the stored data of the person cannot decide a
        // test. The record returned was read before this update and holds only the two keys and
        // the name.
        db.run("update tbgPessoaFisica set dtNascimento = ?::timestamp, dtFalecimento = null, flAposentado = null "
               "where idPessoa = ?",
               born, contract.integer("idPessoa"));
        return contract;
    }
};

} // namespace

TEST_F(AdvisoryReports, RetirementLeadsLeaveOutTheDeadAndTakeTheOneMonthAhead)
{
    // 3 March 1901 lies inside the range typed below, the whole of 1901.
    const Record titular = holder("1901-03-03");
    const QString nome = titular.text("nmPessoa");
    auto& idade = user.open("Por Idade");
    EXPECT_EQ(user.read(idade, "Nascido do dia:"), "01/01/1900");
    user.type(idade, "Nascido do dia:", "01011901");
    user.type(idade, "Até o dia:", "31121901");
    // The holder has some profession, which this box might take for a retired one, so it is
    // unticked to keep the profession out of the result.
    user.check(idade, "Remove Aposentados/Pensionistas (Cadastro de Profissão)", false);
    EXPECT_THAT(run(idade, "AposentadoriaIdade.fr3"), HasText(nome + " Titular 03/03/1901"));
    // Only the date of death changes; the form and its filters stay as they were, so the name can
    // vanish for no other reason.
    db.run("update tbgPessoaFisica set dtFalecimento = '2020-01-01' where idPessoa = ?", titular.integer("idPessoa"));
    EXPECT_THAT(run(idade, "AposentadoriaIdade.fr3"), Not(HasText(nome)));

    // The 65th birthday two months from now, in that month only; nobody asked whether the person is retired.
    db.run("update tbgPessoaFisica set dtFalecimento = null, "
           "dtNascimento = date_trunc('day', getdate() + interval '2 months' - interval '65 years') where idPessoa = ?",
           titular.integer("idPessoa"));
    auto& bpc = user.open("BPC Pop-up");
    EXPECT_EQ(bpc.focusWidget(), &user.find<KeyedCombo>(bpc, "Tipo:"));
    // Zero months is refused before any preview opens, hence a message is expected here and not a
    // template.
    user.type(bpc, "Pessoas que completam 65 anos de Hoje até", "0");
    user.expect({info("A quantidade de meses deve ser maior que zero.")});
    user.click(bpc, "Visualizar");
    user.type(bpc, "Pessoas que completam 65 anos de Hoje até", "1");
    // If today were 10 March, the 65th birthday would fall on 10 May: 1 month stops at April and
    // misses it, 2 months reaches May.
    EXPECT_THAT(run(bpc, "BPCPop-up.fr3"), Not(HasText(nome)));
    user.type(bpc, "Pessoas que completam 65 anos de Hoje até", "2");
    EXPECT_THAT(run(bpc, "BPCPop-up.fr3"), HasText(nome + " Titular da conta"));
    // holder left flAposentado null, which is neither yes nor no: the retired type must leave the
    // person out and the type for those not yet approached must keep them.
    user.choose(bpc, "Tipo:", "Aposentado");
    EXPECT_THAT(run(bpc, "BPCPop-up.fr3"), Not(HasText(nome)));
    user.choose(bpc, "Tipo:", "Não Abordados");
    EXPECT_THAT(run(bpc, "BPCPop-up.fr3"), HasText(nome));
}

TEST_F(AdvisoryReports, DeathPensionsNeedTheirDatesAndARetirementType)
{
    const int order = db.value("select min(idOS) from funOS").integer();
    // The order is moved to a day of its own with a code that is easy to find in the text. Its
    // time is 10:00 and the range typed below starts and ends on that day, so the end date has to
    // cover the whole day.
    db.run("update funOS set cdOS = 900001, dtOS = '2001-01-01 10:00' where idOS = ?", order);
    db.run("update tbgPessoaFisica set idTipoAposentadoria = 1 "
           "where idPessoa = (select idPessoaFalecida from funOS where idOS = ?)",
           order);
    auto& form = user.open("Pensão por Morte");
    user.type(form, "OS do dia:", "");
    user.expect({info("Data inicial inválida.")});
    user.click(form, "Visualizar");
    user.type(form, "OS do dia:", "01012001");
    user.type(form, "Até o dia:", "01012001");
    const QString tipo =
        db.value("select nmTipoAposentadoria from tbgTipoAposentadoria where idTipoAposentadoria = 1").text();
    EXPECT_THAT(run(form, "Aposentadoria.fr3"), AllOf(HasText("900001 01/01/2001"), HasText(tipo)));
    // The dates still match after this, so the missing retirement type alone removes the order.
    db.run("update tbgPessoaFisica set idTipoAposentadoria = null "
           "where idPessoa = (select idPessoaFalecida from funOS where idOS = ?)",
           order);
    EXPECT_THAT(run(form, "Aposentadoria.fr3"), Not(HasText("900001")));
}

TEST_F(AdvisoryReports, TrafficInsuranceGoesToASheetWithLiveTotals)
{
    // Grouping gives two different orders, both with component lines; the second loses its lines
    // below to become the order without a value.
    const QList<int> orders =
        db.query("select idOS from funComponenteOs group by idOS order by 1 limit 2").integers("idOS");
    const int cause = db.value("select min(idCausaMorte) from funCausaMorte where flDPVAT").integer();
    // The list of values gives each order its own code and note in one statement. The casts give
    // the parameters a type, which they lack inside a list of values. The null note of the second
    // order is what the SEM option looks for later.
    db.run(R"(update funOS O set cdOS = N.cdOS, dtOS = '2001-01-01 10:00', idCausaMorte = ?, idFilialDestino = 1,
                     dsObsDPVAT = N.obs
              from (values (?::integer, 900001, 'PEDIDO ENVIADO'), (?::integer, 900002, null)) N (idOS, cdOS, obs)
              where O.idOS = N.idOS)",
           cause, orders[0], orders[1]);
    db.run("delete from funComponenteOs where idOS = ?", orders[1]);
    // The discount is taken once per line, not per unit: 2 units at 100,00 less 20,00 make 180,00.
    const Decimal value =
        db.value("select sum(qtComponente * vlComponente - vlDesconto) from funComponenteOs where idOS = ?", orders[0])
            .decimal();

    auto& form = user.open("Serviço DPVAT");
    user.type(form, "OS do dia:", "01012001");
    user.type(form, "Até o dia:", "01012001");
    user.click(form, "Excel");
    // Each export adds one address to openedUrls, so the first sheet is at 0 and the one exported
    // at the end of this test is at 1.
    ReadSheet sheet = readSheet(user.openedUrls.value(0).toLocalFile());
    EXPECT_EQ(sheet.name, "Dpvat");
    EXPECT_EQ(sheet.row(5), "Período: de 01/01/2001 a 01/01/2001");
    EXPECT_EQ(sheet.row(7), "|Filial|Cód. OS|dt. OS|Tipo OS|Cód. Contrato|Falecido|Solicitante|Telefones|Valor OS|"
                            "Causa Morte|Observação");
    // The headings are on row 7, the two orders on rows 8 and 9 in order of code, and the totals
    // on row 10.
    EXPECT_EQ(sheet["C8"].value, "900001");
    EXPECT_EQ(sheet["J8"].value, value.toString());
    EXPECT_EQ(sheet["J9"].value, "") << "an order without lines has no value";
    EXPECT_EQ(sheet["B10"].value, "TOTAIS GERAIS");
    // The range starts at the heading row, which does no harm: COUNT and SUM skip text in a range.
    EXPECT_EQ(sheet["I10"].formula, "=COUNT(C7:C9)");
    EXPECT_EQ(sheet["J10"].formula, "=SUM(J7:J9)");

    // Only the order whose note is null remains; the other one has a note.
    user.click(form, "SEM");
    EXPECT_THAT(run(form, "ServicoDPVAT.fr3"), AllOf(HasText("900002"), Not(HasText("900001"))));

    user.type(form, "OS do dia:", "01011999");
    user.type(form, "Até o dia:", "01011999");
    user.click(form, "Excel");
    sheet = readSheet(user.openedUrls.value(1).toLocalFile());
    // With no orders the totals move up to row 8, and starting at the headings keeps the range
    // valid: C7:C7 holds just text and counts 0, without the formula including its own row.
    EXPECT_EQ(sheet["I8"].formula, "=COUNT(C7:C7)");
    EXPECT_EQ(sheet["J8"].formula, "=SUM(J7:J7)");
}

TEST_F(AdvisoryReports, AdviceRecordsAreThoseOfTheBranchesTheUserSees)
{
    auto& form = user.open("Relatório de Assessoria Celvio");
    // Nothing has been typed yet, so this form opens without a valid start date, unlike the one by
    // age.
    user.expect({error("A data inicial digitada é inválida!")});
    user.click(form, "Visualizar");
    user.type(form, "Registsros de:", "01011990");
    user.type(form, "Até:", "31122099");
    // The join leaves out records whose user has no match in segUsuario, so the expected total
    // counts just the records that have one.
    const int all =
        db.value("select count(*) from comAssessoriaCelvio A join segUsuario U on U.idPessoa = A.idUsuario").integer();
    EXPECT_THAT(run(form, "AssessoriaCelvio.fr3"), HasText("Total de registros: " + QString::number(all) + '\n'));
    const int hidden = db.value("select min(idFilial) from comAssessoriaCelvio").integer();
    // The form stays open while the row is deleted, so the second run must apply the visibility as
    // it is then, not as it was on opening.
    db.run("delete from segVisibilidadeFilial where idUsuario = ? and idFilial = ?", Geral.idUsuario, hidden);
    const int seen =
        db.value("select count(*) from comAssessoriaCelvio A join segUsuario U on U.idPessoa = A.idUsuario "
                 "where A.idFilial <> ?",
                 hidden)
            .integer();
    EXPECT_THAT(run(form, "AssessoriaCelvio.fr3"), HasText("Total de registros: " + QString::number(seen) + '\n'));
}

TEST_F(AdvisoryReports, PartnerBankDataNeedTheRightAndTheBox)
{
    // The firm needs a bank, whose name is searched for below, and an address found in vwEndereco.
    const Record firm = db.first(R"(
        select P.nmEmpresaParceira, B.nmBanco from funEmpresaParceira P join funBanco B using (idBanco)
        where P.idLogradouro in (select idLogradouro from vwEndereco) order by P.idParceira limit 1)");
    // The right is denied before the form opens and restored before it is opened again, so each
    // form is built under its own rights.
    deny(113052340);
    auto& denied = user.open("Empresas Parceiras");
    EXPECT_FALSE(user.find<QCheckBox>(denied, "Exibir Dados bancário").isEnabled());
    denied.close();

    Geral.Negacoes.clear();
    auto& form = user.open("Empresas Parceiras");
    EXPECT_TRUE(user.find<KeyedCombo>(form, "Estado").count() == 0) << "no states before a region";
    // The third to eighth characters are typed, so the search has to match inside the name and not
    // just at its start.
    user.type(form, "Nome da empresa parceira", firm.text("nmEmpresaParceira").mid(2, 6));
    // Having the right is not enough: the bank stays out until the box is ticked.
    EXPECT_THAT(run(form, "EmpresaParceira.fr3"),
                AllOf(HasText(firm.text("nmEmpresaParceira")), Not(HasText(firm.text("nmBanco")))));
    user.check(form, "Exibir Dados bancário");
    EXPECT_THAT(run(form, "EmpresaParceira.fr3"), HasText(firm.text("nmBanco")));
    // The percent sign must be matched as a plain character; as an SQL wildcard it would list
    // every firm.
    user.type(form, "Nome da empresa parceira", "%");
    EXPECT_THAT(run(form, "EmpresaParceira.fr3"), HasText("Nenhuma empresa parceira."));
}

TEST_F(AdvisoryReports, RequestingClientsListEachServiceOfTheOrder)
{
    // At least two service rows are needed to show that the order is counted once while its
    // services are listed one by one.
    const int order = db.value("select idOS from funServicoPrestadoOS group by idOS having count(*) >= 2 "
                               "order by 1 limit 1")
                          .integer();
    db.run("update funOS set cdOS = 900001, dtOS = '2001-01-01 10:00' where idOS = ?", order);
    const QStringList services = db.query("select SP.nmServicoPrestado from funServicoPrestadoOS L "
                                          "join funServicoPrestado SP using (idServicoPrestado) where L.idOS = ?",
                                          order)
                                     .texts("nmServicoPrestado");
    auto& form = user.open("Cliente Solicitante");
    user.type(form, "OS do dia:", "01012001");
    user.type(form, "Até o dia:", "01012001");
    const QString text = run(form, "ClienteSolicitante.fr3");
    EXPECT_THAT(text, HasText("Total de OS: 1\n"));
    for (const QString& service : services)
        EXPECT_THAT(text, HasText(service));
}

/// CPFs and phones are printed as the lists show them, whatever was typed.
TEST_F(AdvisoryReports, PrintCpfsAndPhonesAsTheListsShowThem)
{
    const int order = db.value("select min(idOS) from funOS").integer();
    const int cause = db.value("select min(idCausaMorte) from funCausaMorte where flDPVAT").integer();
    // The cause of death brings the order into the DPVAT report and the retirement type set next
    // brings it into the pension report, so one order serves both.
    db.run("update funOS set cdOS = 900001, dtOS = '2001-01-01 10:00', idCausaMorte = ? where idOS = ?", cause, order);
    db.run("update tbgPessoaFisica set idTipoAposentadoria = 1 "
           "where idPessoa = (select idPessoaFalecida from funOS where idOS = ?)",
           order);
    // The digits are stored bare: ten become (85) 3222-1234 and eleven become (85) 99876-5432,
    // joined by a bar.
    db.run("update tbgPessoa set cdTelefones = '8532221234', cdFoneSMS = '85998765432' "
           "where idPessoa = (select idPessoaSolicitante from funOS where idOS = ?)",
           order);
    for (const char* report : {"Pensão por Morte", "Serviço DPVAT"}) {
        auto& form = user.open(report);
        user.type(form, "OS do dia:", "01012001");
        user.type(form, "Até o dia:", "01012001");
        EXPECT_THAT(run(form, QString(report) == "Serviço DPVAT" ? "ServicoDPVAT.fr3" : "Aposentadoria.fr3"),
                    AllOf(HasText("(85) 3222-1234 | (85) 99876-5432"), Not(HasText("85998765432"))))
            << report;
    }
    auto& dpvat = user.open("Serviço DPVAT");
    user.type(dpvat, "OS do dia:", "01012001");
    user.type(dpvat, "Até o dia:", "01012001");
    user.click(dpvat, "Excel");
    // The sheet takes another path than the preview, so the format is checked there too.
    EXPECT_EQ(readSheet(user.openedUrls.value(0).toLocalFile())["I8"].value, "(85) 3222-1234 | (85) 99876-5432");

    // The people of the retirement leads, holders whose phones are typed in full.
    const Record titular = holder("1901-03-03");
    db.run("update tbgPessoa set cdTelefones = '8532221234', cdFoneSMS = '85998765432' where idPessoa = ?",
           titular.integer("idPessoa"));
    auto& idade = user.open("Por Idade");
    user.type(idade, "Nascido do dia:", "01011901");
    user.type(idade, "Até o dia:", "31121901");
    user.check(idade, "Remove Aposentados/Pensionistas (Cadastro de Profissão)", false);
    EXPECT_THAT(run(idade, "AposentadoriaIdade.fr3"),
                AllOf(HasText("(85) 3222-1234 | (85) 99876-5432"), Not(HasText("8532221234"))));
    // The birth date set by holder suits the report by age; it is moved here so that the same
    // person turns 65 in two months.
    db.run("update tbgPessoaFisica set "
           "dtNascimento = date_trunc('day', getdate() + interval '2 months' - interval '65 years') where idPessoa = ?",
           titular.integer("idPessoa"));
    auto& bpc = user.open("BPC Pop-up");
    user.type(bpc, "Pessoas que completam 65 anos de Hoje até", "2");
    EXPECT_THAT(run(bpc, "BPCPop-up.fr3"),
                AllOf(HasText("(85) 3222-1234 | (85) 99876-5432"), Not(HasText("8532221234"))));

    const int advice = db.value("select min(idAssessoriaCelvio) from comAssessoriaCelvio").integer();
    // A registration day of its own lets the range below pick out this record. The eleven digits
    // of the CPF are printed in groups of three, three, three and two.
    db.run("update comAssessoriaCelvio set cdCPF = '52998224725', cdTelefone = '85998765432', "
           "dtRegistro = '1995-05-05' where idAssessoriaCelvio = ?",
           advice);
    auto& form = user.open("Relatório de Assessoria Celvio");
    user.type(form, "Registsros de:", "05051995");
    user.type(form, "Até:", "05051995");
    EXPECT_THAT(run(form, "AssessoriaCelvio.fr3"), AllOf(HasText("529.982.247-25"), HasText("(85) 99876-5432")));
}
