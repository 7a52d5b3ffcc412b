#pragma once

#include "catalogue/services/arquivos.h"
#include "core/forms/ufrmCad_SPMestreDetalhe.h"

/// Everything that a contract can hold or an order be charged for: plans, fees, insurances and funeral services.
class TfrmCadServico : public TfrmCad_SPMestreDetalhe {
public:
    TfrmCadServico();

    /// The whole of the record that is shown. The list leaves out the columns that it does not need, for the Word
    /// documents are among them.
    const Record& servico() const { return registro; }

private:
    Item paginaPrincipal();
    Item paginaDetalhes();

    Sql MontaQry(bool PreencherCampos) const override;
    void RetornaDados() override;
    void Limpa() override;
    void SetFields() override;
    void ValidaCampos() override;
    Params parametros() const override;

    void MontaGrupoServico(int idGrupoServico);
    void MontaArquivosImpressao(int idArquivoImpressao);
    void MontaServicoRelacionado();
    void escolheConta();
    void escolheGrupo();
    void escolheArquivoImpressao();

    Record registro;
    Transferencias transferencias;

    CheckBox* chbSomenteAtivos = flag("Somente Ativos");
    DateEdit* edtLimiteValorAntigo = date("Limite Valor Antigo", "dtLimiteValorAntigo");
    TIntegerEdt* edtPrioridade = integer("Prioridade", "nnPrioridade");
    LookupEdit* edtConta = lookup("Conta contábil", "idConta", "cdConta", [this] { escolheConta(); });
    KeyedCombo* cmbGrupo = choice("Grupo:", "idGrupoServico");
    KeyedCombo* cmbServicoRelacionado = choice("Serviço Relacionado", "idServicoRelacionado");
    KeyedCombo* cmbArquivoImpressao = choice("Arquivo para Impressão de Contrato", "idArquivoImpressao");
    DocumentoWord* documentoWord = new DocumentoWord;
    AnexoDaTabelaDePrecos* anexo = new AnexoDaTabelaDePrecos(transferencias);
};
