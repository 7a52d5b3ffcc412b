/*
 * Registers post-service scripts: a main page with the name and the deactivation flag, and detail
 * pages for messages and for three kinds of link. The detail pages receive ChaveID by reference
 * and so follow the current script. Listing and saving both use one script type, and an insert
 * also creates the script's slots.
 */
#include "post_service/scripts/ufrmCadScriptPosServico.h"

#include "post_service/chaves.h"
#include "post_service/scripts/MensagensDoScript.h"
#include "post_service/scripts/VinculosDoScript.h"

namespace {

Sql atendeFilial(const QString& typed)
{
    // Using exists lists a script once even when several of its branches match the typed text. The
    // alias S must be the one in MontaQry.
    return Sql(R"(exists (select from tbgScriptFilial SF
                          join tbgFilial F on F.idFilial = SF.idFilial
                          where SF.idScript = S.idScript and F.nmFilial ilike ?))",
               containing(typed));
}

} // namespace

TfrmCadScriptPosServico::TfrmCadScriptPosServico()
    : TfrmCad_SPMestreDetalhe("Cadastro de Script  Pós-Serviço", "idScript")
{
    setTable("tbgScript");
    SPI = "SPItbgScript_posServico";
    setRights(113053358, 113053359, 113053360);
    addSearch(contem("Script", "S.nmScript"));
    addSearch({"Filial", atendeFilial});
    dbg->setColumns({{"nmScript", "Nome", 350}, {"flDesativado", "Desativado", 110, Format::yesNo}});

    addPage("Principal", Row{edtNome, chkDesativado});
    addDetailPage("Filiais", new VinculosDoScript(VinculosDoScript::filiais(), ChaveID));
    addDetailPage("Mensagens", new MensagensDoScript(ChaveID));
    addDetailPage("Tipo OS", new VinculosDoScript(VinculosDoScript::tiposDeOS(), ChaveID));
    addDetailPage("Plano Exequor", new VinculosDoScript(VinculosDoScript::planos(), ChaveID));
    preferredSize = {960, 0};
}

Sql TfrmCadScriptPosServico::MontaQry(bool PreencherCampos) const
{
    return lista(Sql("select S.* from tbgScript S where S.idTipoScript = ?", idTipoScriptPosServico), PreencherCampos,
                 "S.idScript", "S.nmScript", 30);
}

void TfrmCadScriptPosServico::ValidaCampos()
{
    require(!edtNome->isBlank(), "Informe o Nome do Script", edtNome);
}

Params TfrmCadScriptPosServico::parametros() const
{
    // Without this type a saved script would not appear in the list, which filters on it.
    return TfrmCad_SPMestreDetalhe::parametros().set("@idTipoScript", idTipoScriptPosServico);
}

void TfrmCadScriptPosServico::SetInsert()
{
    try {
        // The script goes in first, because each slot refers to it through ChaveID.
        TfrmCad_SPMestreDetalhe::SetInsert();
        InsereTopicosPadrao();
    } catch (const DatabaseError&) {
        throw Refusal("Tentativa de Inserir falhou!");
    }
}

/// No window adds a slot later, so a script is born with all eight.
void TfrmCadScriptPosServico::InsereTopicosPadrao()
{
    using namespace TopicoScript;
    // Questionario appears five times, once for each question a script can hold. Empty slots are
    // shown by ascending key, so this order is the one the user sees when keys grow with each
    // insert.
    for (const int idTopico :
         {Apresentacao, Dialogo, Questionario, Questionario, Questionario, Questionario, Questionario, Despedida})
        db.call("SPItbgTopicoScript", {{"@idTopico", idTopico}, {"@idScript", ChaveID}});
}
