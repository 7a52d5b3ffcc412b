#pragma once

#include "core/forms/ufrmSimples.h"
#include "service_orders/provided/servicosPrestados.h"

/// Adds a service provided to a sale, or changes one: which service, which branch, who executed and who helped,
/// and for a transfer the route, the vehicle and its time, with a second vehicle that may take over on the way. It
/// checks all, works out the crew's bonuses and gives them back with the rows whose bonus a daily rate takes the
/// place of, to the write that the opener hands it.
class TfrmEscolherServicoPrestadoVenda : public TfrmSimples {
public:
    /// Changes the stored row `linha` of LeServicosDaVenda, or adds one without it.
    explicit TfrmEscolherServicoPrestadoVenda(int idVenda, const Record& linha = {});

    const ServicoPrestadoEscolhido& escolhido() const { return resultado; }
    /// Writes what was chosen, as the last step of the save. If it raises, the dialog stays open with all that was
    /// typed.
    std::function<void(const ServicoPrestadoEscolhido&)> aoSalvar;

private:
    /// The fields of one vehicle's leg; those of the second have names ending in "2".
    struct Perna {
        KeyedCombo* cmbPrestadora;
        KeyedCombo* cmbExecutante;
        TextEdit* edtExecutante;
        KeyedCombo* cmbAjudante;
        TextEdit* edtTrasladoDe;
        TextEdit* edtTrasladoPara;
        TIntegerEdt* edtKmTraslado;
        CheckBox* chkIdaVinda;
        KeyedCombo* cmbVeiculo;
        DateEdit* EdtDtInicioVeiculo;
        HourEdit* EdtHrInicioVeiculo;
        DateEdit* EdtDtFimVeiculo;
        HourEdit* EdtHrFimVeiculo;

        QDateTime inicio() const { return EdtDtInicioVeiculo->dateTime(); }
        QDateTime fim() const { return EdtDtFimVeiculo->dateTime(); }
        int idExecutante() const;
    };
    static Perna criaPerna(const QString& sufixo);
    Item layoutDa(const Perna& perna, bool primeira);

    void FormShow() override;
    void MontaFilialPrestadora();
    void MontaServico();
    void MontaVeiculo();
    void MontaPessoa();
    void MontaFuncionarios(const Perna& perna);
    Record servico() const;

    void cmbServicoChange();
    void cmbExecutanteClick();
    void chkSegundoVeiculoClick();
    bool VerificaVeiculoOcupado() const;
    void btnSalvarClick();

    void exigeFilialEExecutante(const Perna& perna, const Record& servico) const;
    void exigeTraslado(const Perna& perna, const QString& semVeiculo) const;
    void exigePeriodo(const Perna& perna) const;
    void exigeSegundoVeiculo(const Record& servico) const;
    QList<int> substituidos(const Record& servico) const;
    PernaEscolhida escolhidaDa(const Perna& perna, const Record& servico, int idFilialPrestadora) const;

    const int idVenda;
    const Record linha;
    const int idServicoPrestadoVenda;

    Rows qryServicos, qryFuncionario;
    bool flServicoDiaria = false;
    int idPessoaDiaria = 0;
    ServicoPrestadoEscolhido resultado;

    KeyedCombo* cmbServico = named("cmbServico", choice("Serviço Prestado"));
    Perna primeira = criaPerna("");
    Perna segunda = criaPerna("2");
    CheckBox* chkSegundoVeiculo = named("chkSegundoVeiculo", flag("Hávera Troca de Veículo"));
    QWidget* pnlLateral = nullptr;
};
