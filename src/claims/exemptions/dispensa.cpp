/*
 * Reads motives and files, alters and deletes exemption requests, together with the rules that
 * refuse those steps. Each of the three writers takes its row lock before it tests or compares
 * anything, so that what it found still holds when it writes. Most rules raise through require,
 * while ImpedimentoDoMotivo returns its text and leaves the refusal to its caller.
 */
#include "claims/exemptions/dispensa.h"

#include "billing/invoices/faturas.h"
#include "claims/exemptions/cobertura.h"
#include "core/forms/versoes.h"

namespace {

const QList<int> gruposDoCPD{14, 41, 79};

/// Stored with the request, because the contract's arrears may be in another band by the time the audit decides.
Value qtdReceber(const Params& campos)
{
    const Record motivo = LeMotivoDaDispensa(campos["@idMotivo"].integer());
    if (!motivo.flag("flPorFaixa"))
        return Null;
    return MontaFaturaVencidas(campos["@idContrato"].integer(), motivo).qtdReceber;
}

} // namespace

Record LeMotivoDaDispensa(int idMotivo)
{
    // A null start or end date leaves that side of the period open, so a motive with neither date
    // is in force.
    return db.first(R"(
        select M.*,
               coalesce(dtInicioVigencia <= getdate(), true) and coalesce(dtFimVigencia >= getdate(), true) as flVigente,
               exists (select from audMotivoReceberDispensar where idMotivo = M.idMotivo) as flPorFaixa
        from audMotivo M
        where idMotivo = ?)",
                    idMotivo);
}

QString ImpedimentoDoMotivo(const Record& motivo)
{
    // The empty record has flVigente off too, so without the first test a request with no motive
    // yet would be told that its motive is out of force.
    if (motivo && (motivo.flag("flDesativado") || !motivo.flag("flVigente")))
        return "Motivo desativado ou fora da vigência! Escolha outro motivo para a dispensa.";
    if (motivo.flag("flApenasCPD") &&
        !db.exists("select from segUsuarioGrupo where idPessoa = ? and idGrupo = any(?)", Geral.idUsuario, gruposDoCPD))
        return "Apenas o CPD pode solicitar a PEA.";
    return {};
}

Rows StatusDeDispensa()
{
    return db.query("select idStatusDispensa, trim(nmStatusDispensa) from audStatusDispensa order by nmStatusDispensa");
}

Record TravaDispensa(int idDispensa)
{
    // This lock holds back other updates and deletes of the row, yet lets rows that refer to it by
    // foreign key be inserted.
    return travaLinha(linhaGravada("audDispensa", "idDispensa", idDispensa), "for no key update");
}

bool dispensaRealizada(const Record& dispensa)
{
    return StatusDispensa(dispensa.integer("idStatusDispensa")) == StatusDispensa::Realizada;
}

void ExigeContratoSemDispensaAberta(int idContrato)
{
    require(!db.exists("select from audDispensa where idContrato = ? and idStatusDispensa = ?", idContrato,
                       StatusDispensa::Aberta),
            "Existe(m) dispensa(s) com o status Aberta para este contrato, favor entrar em contato com a auditoria!");
}

int InsereDispensa(Params campos, const QList<int>& idFaturas)
{
    const int idContrato = campos["@idContrato"].integer();
    // Locking the contract makes two workstations that file for it take turns: the second waits
    // here, and the check below then finds the open request that the first one committed.
    db.run("select from cntContrato where idContrato = ? for no key update", idContrato);
    ExigeContratoSemDispensaAberta(idContrato);
    ExigeFaturasADispensar(TravaFaturas(idFaturas));

    campos.set({{"@idStatusDispensa", StatusDispensa::Aberta},
                {"@idUsuario", Geral.idUsuario},
                {"@qtdReceber", qtdReceber(campos)}});
    const int idDispensa = db.call("SPIaudDispensa", campos).integer("@idDispensa");
    GravaFaturasDispensa(idDispensa, {}, idFaturas);
    return idDispensa;
}

void AlteraDispensa(int idDispensa, Params campos)
{
    const Record antes = TravaDispensa(idDispensa);
    // The stored count is taken again only for a new motive. Altering just the observation keeps
    // the band that the contract was in when the request was filed.
    if (!campos["@idMotivo"].isNull() && campos["@idMotivo"] != antes["idMotivo"])
        campos.set("@qtdReceber", qtdReceber(campos));
    db.call("SPUaudDispensa", campos.set("@idDispensa", idDispensa));
}

void ExcluiDispensa(int idDispensa)
{
    ExigeDispensaExcluivel(TravaDispensa(idDispensa));
    db.call("SPDaudDispensa", {{"@idDispensa", idDispensa}});
}

void ExigeDispensaExcluivel(const Record& dispensa)
{
    require(!dispensaRealizada(dispensa), "Não é possível excluir porque a dispensa já foi REALIZADA pela Auditoria.",
            Refusal::information);
}
