<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>editor::ColorControl</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>The red byte plus one, from 1 to 256</source>
        <translation>O byte do vermelho mais um, de 1 a 256</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>The green byte plus one, from 1 to 256</source>
        <translation>O byte do verde mais um, de 1 a 256</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>The blue byte plus one, from 1 to 256</source>
        <translation>O byte do azul mais um, de 1 a 256</translation>
    </message>
    <message>
        <source>Red byte</source>
        <translation>Byte do vermelho</translation>
    </message>
    <message>
        <source>Type the red byte, from 1 to 255</source>
        <translation>Digite o byte do vermelho, de 1 a 255</translation>
    </message>
    <message>
        <source>Green byte</source>
        <translation>Byte do verde</translation>
    </message>
    <message>
        <source>Type the green byte, from 1 to 255</source>
        <translation>Digite o byte do verde, de 1 a 255</translation>
    </message>
    <message>
        <source>Blue byte</source>
        <translation>Byte do azul</translation>
    </message>
    <message>
        <source>Type the blue byte, from 1 to 255</source>
        <translation>Digite o byte do azul, de 1 a 255</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Opens the colour dialog; Space presses it</source>
        <translation>Abre a caixa de cores; Espaço a aciona</translation>
    </message>
    <message>
        <source>invalid color!</source>
        <translation>Cor inválida!</translation>
    </message>
</context>
<context>
    <name>editor::ColourChooser</name>
    <message>
        <source>Select Colour</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>&amp;Add to Custom Colours</source>
        <translation>&amp;Adicionar às cores personalizadas</translation>
    </message>
    <message>
        <source>Puts the new colour into the chosen custom well, then moves to the next</source>
        <translation>Coloca a nova cor no espaço personalizado escolhido e passa para o próximo</translation>
    </message>
    <message>
        <source>&amp;Basic colours</source>
        <translation>Cores &amp;básicas</translation>
    </message>
    <message>
        <source>Basic colours</source>
        <translation>Cores básicas</translation>
    </message>
    <message>
        <source>Gold, as the game writes gold text</source>
        <translation>Dourado, como o jogo escreve texto dourado</translation>
    </message>
    <message>
        <source>&amp;Custom colours</source>
        <translation>&amp;Cores personalizadas</translation>
    </message>
    <message>
        <source>Custom colours</source>
        <translation>Cores personalizadas</translation>
    </message>
    <message>
        <source>Custom colour %1</source>
        <translation>Cor personalizada %1</translation>
    </message>
    <message>
        <source>Custom colour %1: drop a colour here</source>
        <translation>Cor personalizada %1: solte uma cor aqui</translation>
    </message>
    <message>
        <source>Hue and saturation</source>
        <translation>Matiz e saturação</translation>
    </message>
    <message>
        <source>Left and right change the hue, up and down the saturation; with Shift ten steps at a time</source>
        <translation>Esquerda e direita mudam a matiz, cima e baixo a saturação; com Shift, dez passos por vez</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message>
        <source>Up and down change the brightness; Page Up and Page Down ten steps</source>
        <translation>Cima e baixo mudam o brilho; Page Up e Page Down, dez passos</translation>
    </message>
    <message>
        <source>Old colour</source>
        <translation>Cor antiga</translation>
    </message>
    <message>
        <source>The colour the dialog opened on: click to go back to it</source>
        <translation>A cor com que a caixa abriu: clique para voltar a ela</translation>
    </message>
    <message>
        <source>New colour</source>
        <translation>Cor nova</translation>
    </message>
    <message>
        <source>The new colour: drag it onto a custom well</source>
        <translation>A cor nova: arraste-a para um espaço personalizado</translation>
    </message>
    <message>
        <source>Old</source>
        <translation>Antiga</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nova</translation>
    </message>
    <message>
        <source>Hu&amp;e:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>Hue</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>&amp;Sat:</source>
        <translation>&amp;Sat.:</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>&amp;Val:</source>
        <translation>&amp;Val.:</translation>
    </message>
    <message>
        <source>&amp;Red:</source>
        <translation>Ve&amp;rmelho:</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>&amp;Green:</source>
        <translation>V&amp;erde:</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Bl&amp;ue:</source>
        <translation>A&amp;zul:</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>HTML colour</source>
        <translation>Cor HTML</translation>
    </message>
    <message>
        <source>&amp;HTML:</source>
        <translation>&amp;HTML:</translation>
    </message>
    <message>
        <source>Not a colour: %1</source>
        <translation>Não é uma cor: %1</translation>
    </message>
    <message>
        <source>Six hex digits for red, green and blue, as in #FF8040, or a colour name such as orange or player:teal</source>
        <translation>Seis dígitos hexadecimais para vermelho, verde e azul, como em #FF8040, ou um nome de cor como orange ou player:teal</translation>
    </message>
</context>
<context>
    <name>editor::HueSaturationField</name>
    <message>
        <source>hue %1, saturation %2</source>
        <translation>matiz %1, saturação %2</translation>
    </message>
</context>
<context>
    <name>editor::ShownNames</name>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde-azulado</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rosa</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Cinza</translation>
    </message>
    <message>
        <source>Light Blue</source>
        <translation>Azul-claro</translation>
    </message>
    <message>
        <source>Dark Green</source>
        <translation>Verde-escuro</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrom</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordô</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul-marinho</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Trigo</translation>
    </message>
    <message>
        <source>Peach</source>
        <translation>Pêssego</translation>
    </message>
    <message>
        <source>Mint</source>
        <translation>Menta</translation>
    </message>
    <message>
        <source>Lavender</source>
        <translation>Lavanda</translation>
    </message>
    <message>
        <source>Coal</source>
        <translation>Carvão</translation>
    </message>
    <message>
        <source>Snow</source>
        <translation>Neve</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Peanut</source>
        <translation>Amendoim</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dourado</translation>
    </message>
    <message>
        <source>rainbow</source>
        <translation>arco-íris</translation>
    </message>
    <message>
        <source>the hue circle from red round to red</source>
        <translation>o círculo de matizes do vermelho de volta ao vermelho</translation>
    </message>
    <message>
        <source>fire</source>
        <translation>fogo</translation>
    </message>
    <message>
        <source>dark red through orange to pale yellow</source>
        <translation>vermelho-escuro passando pelo laranja até amarelo-claro</translation>
    </message>
    <message>
        <source>ice</source>
        <translation>gelo</translation>
    </message>
    <message>
        <source>white through pale blue to deep blue</source>
        <translation>branco passando pelo azul-claro até azul profundo</translation>
    </message>
    <message>
        <source>gold</source>
        <translation>ouro</translation>
    </message>
    <message>
        <source>dark gold to bright gold, a pale shine and back</source>
        <translation>ouro escuro a ouro brilhante, um brilho pálido e de volta</translation>
    </message>
</context>
<context>
    <name>mainwindow::COlorMain</name>
    <message>
        <source>Warcaft3 Tintwright:</source>
        <translation>Warcraft III Tintwright:</translation>
    </message>
    <message>
        <source>transparency:</source>
        <translation>transp.:</translation>
    </message>
    <message>
        <source>recommended you keep transperency at 0</source>
        <translation>mantenha a transparência em 0</translation>
    </message>
    <message>
        <source>Build It</source>
        <translation>Gerar</translation>
    </message>
    <message>
        <source>Add To</source>
        <translation>Anexar</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Desfazer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Refazer</translation>
    </message>
    <message>
        <source>Sync -&gt;</source>
        <translation>Sinc. -&gt;</translation>
    </message>
    <message>
        <source>&lt;- Sync</source>
        <translation>&lt;- Sinc.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Start colour</source>
        <translation>Cor inicial</translation>
    </message>
    <message>
        <source>End colour</source>
        <translation>Cor final</translation>
    </message>
    <message>
        <source>Input text</source>
        <translation>Texto de entrada</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Saída</translation>
    </message>
    <message>
        <source>Transparency value</source>
        <translation>Valor da transparência</translation>
    </message>
    <message>
        <source>Transparency</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>Sync start to end</source>
        <translation>Sincronizar início com o fim</translation>
    </message>
    <message>
        <source>Sync end to start</source>
        <translation>Sincronizar fim com o início</translation>
    </message>
    <message>
        <source>Build HTML</source>
        <translation>Gerar HTML</translation>
    </message>
    <message>
        <source>Gradient Designer…</source>
        <translation>Designer de degradês…</translation>
    </message>
    <message>
        <source>F2: Game Preview (how the game draws the output, its byte budgets)
F3: Gradient Designer (many colours, colour spaces, steps, presets)</source>
        <translation>F2: Prévia do jogo (como o jogo desenha a saída, seus limites de bytes)
F3: Designer de degradês (muitas cores, espaços de cor, degraus, predefinições)</translation>
    </message>
    <message>
        <source>The output holds a NUL character, which a JASS string cannot hold; nothing was copied.</source>
        <translation>A saída contém um caractere NUL, que uma string JASS não comporta; nada foi copiado.</translation>
    </message>
    <message>
        <source>Map Strings…</source>
        <translation>Strings do mapa…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Prévia do jogo</translation>
    </message>
    <message>
        <source>Remove Colour Codes</source>
        <translation>Remover códigos de cor</translation>
    </message>
    <message>
        <source>Does not fit: %1</source>
        <translation>Não cabe: %1</translation>
    </message>
    <message>
        <source>, already within the budget</source>
        <translation>, já dentro do limite</translation>
    </message>
    <message>
        <source>The text to colour. Right-click: Remove Colour Codes</source>
        <translation>O texto a colorir. Clique direito: Remover códigos de cor</translation>
    </message>
    <message>
        <source>The markup to paste into the game. F2: Game Preview, F3: Gradient Designer, Ctrl+Shift+H: Build HTML</source>
        <translation>A marcação para colar no jogo. F2: Prévia do jogo, F3: Designer de degradês, Ctrl+Shift+H: Gerar HTML</translation>
    </message>
    <message>
        <source>The start colour: the whole text&apos;s colour, or where a gradient starts</source>
        <translation>A cor inicial: a cor do texto todo, ou onde um degradê começa</translation>
    </message>
    <message>
        <source>The end colour, where a gradient goes when gradients are on</source>
        <translation>A cor final, para onde um degradê vai quando os degradês estão ligados</translation>
    </message>
    <message>
        <source>Colour the input into the output; Undo brings the previous output back</source>
        <translation>Colorir a entrada na saída; Desfazer traz de volta a saída anterior</translation>
    </message>
    <message>
        <source>Append the coloured input to the output</source>
        <translation>Anexar a entrada colorida à saída</translation>
    </message>
    <message>
        <source>Bring back the output from before the last command</source>
        <translation>Trazer de volta a saída de antes do último comando</translation>
    </message>
    <message>
        <source>Bring back the output that Undo replaced</source>
        <translation>Trazer de volta a saída que Desfazer substituiu</translation>
    </message>
    <message>
        <source>Switch between one colour and a gradient from the start colour to the end colour</source>
        <translation>Alternar entre uma cor e um degradê da cor inicial à cor final</translation>
    </message>
    <message>
        <source>Copy the start colour to the end colour</source>
        <translation>Copiar a cor inicial para a cor final</translation>
    </message>
    <message>
        <source>Copy the end colour to the start colour</source>
        <translation>Copiar a cor final para a cor inicial</translation>
    </message>
    <message>
        <source>Empty the output</source>
        <translation>Esvaziar a saída</translation>
    </message>
    <message>
        <source>Put the whole output on the clipboard</source>
        <translation>Pôr a saída inteira na área de transferência</translation>
    </message>
    <message>
        <source>The transparency byte of the colour codes</source>
        <translation>O byte de transparência dos códigos de cor</translation>
    </message>
    <message>
        <source>The transparency slider&apos;s position</source>
        <translation>A posição do controle deslizante de transparência</translation>
    </message>
    <message>
        <source>Click for the output as HTML font tags, or press Ctrl+Shift+H</source>
        <translation>Clique para a saída em tags font de HTML, ou pressione Ctrl+Shift+H</translation>
    </message>
    <message>
        <source>Gradients are OFF</source>
        <translation>Degradês: NÃO</translation>
    </message>
    <message>
        <source>Gradients are ON</source>
        <translation>Degradês: SIM</translation>
    </message>
    <message>
        <source>HTML build</source>
        <translation>HTML gerado</translation>
    </message>
    <message>
        <source>Gradient Designer: Build</source>
        <translation>Designer de degradês: Gerar</translation>
    </message>
    <message>
        <source>Gradient Designer: Add</source>
        <translation>Designer de degradês: Anexar</translation>
    </message>
    <message>
        <source>Restored: %1, %2</source>
        <translation>Restaurado: %1, %2</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compactar</translation>
    </message>
    <message>
        <source>Fit: %1</source>
        <translation>Ajustar: %1</translation>
    </message>
    <message>
        <source>Output &amp;History…</source>
        <translation>&amp;Histórico de saídas…</translation>
    </message>
</context>
<context>
    <name>mainwindow::GamePreview</name>
    <message>
        <source>Compact</source>
        <translation>Compactar</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Split into lines</source>
        <translation>Dividir em linhas</translation>
    </message>
    <message>
        <source>History…</source>
        <translation>Histórico…</translation>
    </message>
    <message>
        <source>Game Preview</source>
        <translation>Prévia do jogo</translation>
    </message>
    <message>
        <source>Game text</source>
        <translation>Texto do jogo</translation>
    </message>
    <message>
        <source>The output as the game draws it; the arrow keys scroll it</source>
        <translation>A saída como o jogo a desenha; as setas a rolam</translation>
    </message>
    <message>
        <source>The output as the game draws it</source>
        <translation>A saída como o jogo a desenha</translation>
    </message>
    <message>
        <source>The output&apos;s length; the game counts UTF-8 bytes</source>
        <translation>O tamanho da saída; o jogo conta bytes UTF-8</translation>
    </message>
    <message>
        <source>%1 bytes of one line,
%2</source>
        <translation>%1 bytes de uma linha,
%2</translation>
    </message>
    <message>
        <source>bytes typed</source>
        <translation>bytes digitados</translation>
    </message>
    <message>
        <source>The budget Fit makes the output fit</source>
        <translation>O limite em que Ajustar faz a saída caber</translation>
    </message>
    <message>
        <source>Budget to fit</source>
        <translation>Limite para ajustar</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source> bytes</source>
        <translation> bytes</translation>
    </message>
    <message>
        <source>The budget in UTF-8 bytes; typing a number here chooses &quot;bytes typed&quot;</source>
        <translation>O limite em bytes UTF-8; digitar um número aqui escolhe &quot;bytes digitados&quot;</translation>
    </message>
    <message>
        <source>Budget in bytes</source>
        <translation>Limite em bytes</translation>
    </message>
    <message>
        <source>What the last Fit did</source>
        <translation>O que o último Ajustar fez</translation>
    </message>
    <message>
        <source>Every output of this run, to bring one back</source>
        <translation>Cada saída desta execução, para trazer uma de volta</translation>
    </message>
    <message>
        <source>Cuts the output into chat lines within the budget, each opening
with the colour in force; a line breaks after a space</source>
        <translation>Corta a saída em linhas de chat dentro do limite, cada uma abrindo
com a cor em vigor; uma linha quebra depois de um espaço</translation>
    </message>
    <message>
        <source>Chat lines</source>
        <translation>Linhas de chat</translation>
    </message>
    <message>
        <source>The chat lines with their sizes</source>
        <translation>As linhas de chat com seus tamanhos</translation>
    </message>
    <message>
        <source>Copy line and choose the next</source>
        <translation>Copiar linha e escolher a próxima</translation>
    </message>
    <message>
        <source>Copies the chosen line and chooses the next (F8)</source>
        <translation>Copia a linha escolhida e escolhe a próxima (F8)</translation>
    </message>
    <message>
        <source>Cannot split: %1</source>
        <translation>Não é possível dividir: %1</translation>
    </message>
    <message>
        <source>%1. %2 bytes: %3</source>
        <translation>%1. %2 bytes: %3</translation>
    </message>
    <message>
        <source>%1 line of at most %2 bytes</source>
        <translation>%1 linha de no máximo %2 bytes</translation>
    </message>
    <message>
        <source>%1 lines of at most %2 bytes</source>
        <translation>%1 linhas de no máximo %2 bytes</translation>
    </message>
    <message>
        <source>Copy line %1 of %2</source>
        <translation>Copiar linha %1 de %2</translation>
    </message>
    <message>
        <source>Copy line</source>
        <translation>Copiar linha</translation>
    </message>
    <message>
        <source>Showing the first %1 of %2 drawn characters</source>
        <translation>Mostrando os primeiros %1 de %2 caracteres desenhados</translation>
    </message>
    <message>
        <source>Fit rewrites game colour codes; HTML font tags stay as built</source>
        <translation>Ajustar reescreve os códigos de cor do jogo; as tags font de HTML ficam como foram geradas</translation>
    </message>
    <message>
        <source>Rewrites the output in the finest form of the first step
within the budget: as it is, compact, near colours merged,
bands of one colour, one colour; Undo brings it back</source>
        <translation>Reescreve a saída na forma mais fina do primeiro passo
dentro do limite: como está, compacta, cores próximas unidas,
faixas de uma cor, uma cor; Desfazer a traz de volta</translation>
    </message>
    <message>
        <source>Compact rewrites game colour codes; HTML font tags stay as built</source>
        <translation>Compactar reescreve os códigos de cor do jogo; as tags font de HTML ficam como foram geradas</translation>
    </message>
    <message>
        <source>Rewrites the output with one colour code per run of one colour; Undo brings it back</source>
        <translation>Reescreve a saída com um código de cor por trecho de uma cor; Desfazer a traz de volta</translation>
    </message>
    <message>
        <source>%1 characters, %2 UTF-8 bytes</source>
        <translation>%1 caracteres, %2 bytes UTF-8</translation>
    </message>
    <message>
        <source>Unverified: no source is known for 127 bytes,
nor the game version it held in.
A chat line longer than that may be cut.</source>
        <translation>Não verificado: não se conhece fonte para 127 bytes,
nem a versão do jogo em que valia.
Uma linha de chat mais longa pode ser cortada.</translation>
    </message>
    <message>
        <source>A lobby sender over 254 bytes is kicked:
the public gowarcraft3 library,
network/lobby/lobby.go.</source>
        <translation>Um remetente de lobby acima de 254 bytes é expulso:
a biblioteca pública gowarcraft3,
network/lobby/lobby.go.</translation>
    </message>
    <message>
        <source>A string of the map&apos;s object data (names, tooltips, descriptions)
over 1023 bytes crashes the game when a saved game is loaded;
map makers&apos; reports, game version not recorded.
A building&apos;s extended tooltip itself holds 8191 characters
(seen in 1.32.10), but a map that may be saved keeps to 1023.</source>
        <translation>Uma string dos dados de objeto do mapa (nomes, dicas, descrições)
acima de 1023 bytes trava o jogo ao carregar um jogo salvo;
relatos de criadores de mapas, versão do jogo não registrada.
A dica estendida de uma construção comporta 8191 caracteres
(visto em 1.32.10), mas um mapa que pode ser salvo fica em 1023.</translation>
    </message>
    <message>
        <source>A string in the map&apos;s script holds about 4096 characters;
map makers&apos; reports, game version not recorded.</source>
        <translation>Uma string no script do mapa comporta cerca de 4096 caracteres;
relatos de criadores de mapas, versão do jogo não registrada.</translation>
    </message>
    <message>
        <source>chat line</source>
        <translation>linha de chat</translation>
    </message>
    <message>
        <source>lobby chat</source>
        <translation>chat do lobby</translation>
    </message>
    <message>
        <source>object data string</source>
        <translation>string de dados de objeto</translation>
    </message>
    <message>
        <source>script string</source>
        <translation>string de script</translation>
    </message>
    <message>
        <source>Battle.net chat</source>
        <translation>chat da Battle.net</translation>
    </message>
    <message>
        <source>224 bytes with the terminating NUL, the public protocol documentation of packet 0x0E</source>
        <translation>224 bytes com o NUL final, a documentação pública do protocolo, pacote 0x0E</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>%1 bytes, unverified</source>
        <translation>%1 bytes, não verificado</translation>
    </message>
    <message>
        <source>%1 (%2): %3 over</source>
        <translation>%1 (%2): %3 a mais</translation>
    </message>
</context>
<context>
    <name>mainwindow::GradientDesigner</name>
    <message>
        <source>Gradient Designer</source>
        <translation>Designer de degradês</translation>
    </message>
    <message>
        <source>Click the strip to add a stop, drag a handle to move it,
double-click it to choose its colour.
Keys: Left and Right select, Shift moves by 0.01,
Insert adds, Delete removes, Enter chooses the colour</source>
        <translation>Clique na faixa para adicionar uma parada, arraste uma alça para movê-la,
clique duas vezes para escolher sua cor.
Teclas: Esquerda e Direita selecionam, Shift move 0,01,
Insert adiciona, Delete remove, Enter escolhe a cor</translation>
    </message>
    <message>
        <source>Gradient stops</source>
        <translation>Paradas do degradê</translation>
    </message>
    <message>
        <source>The selected stop&apos;s position, from 0 to 1</source>
        <translation>A posição da parada selecionada, de 0 a 1</translation>
    </message>
    <message>
        <source>Stop position</source>
        <translation>Posição da parada</translation>
    </message>
    <message>
        <source>The selected stop&apos;s colour: #RRGGBB, a CSS colour name or player:NAME</source>
        <translation>A cor da parada selecionada: #RRGGBB, um nome de cor CSS ou player:NAME</translation>
    </message>
    <message>
        <source>Stop colour</source>
        <translation>Cor da parada</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Choose the selected stop&apos;s colour in the colour dialog</source>
        <translation>Escolher a cor da parada selecionada na caixa de cores</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Remove the selected stop; the last one stays</source>
        <translation>Remover a parada selecionada; a última fica</translation>
    </message>
    <message>
        <source>The colour space the gradient runs through between stops</source>
        <translation>O espaço de cor que o degradê percorre entre as paradas</translation>
    </message>
    <message>
        <source>Straight between the bytes, as Build It</source>
        <translation>Em linha reta entre os bytes, como Gerar</translation>
    </message>
    <message>
        <source>Even lightness, no muddy middle</source>
        <translation>Luminosidade uniforme, sem meio lamacento</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as value</source>
        <translation>Pelo círculo de matizes, brilho como valor</translation>
    </message>
    <message>
        <source>Round the hue circle at an even lightness</source>
        <translation>Pelo círculo de matizes com luminosidade uniforme</translation>
    </message>
    <message>
        <source>Even lightness as CSS lab() measures it</source>
        <translation>Luminosidade uniforme como o CSS lab() a mede</translation>
    </message>
    <message>
        <source>Round the hue circle as CSS lch() measures it</source>
        <translation>Pelo círculo de matizes como o CSS lch() o mede</translation>
    </message>
    <message>
        <source>Round the hue circle, brightness as lightness</source>
        <translation>Pelo círculo de matizes, brilho como luminosidade</translation>
    </message>
    <message>
        <source>Colour space</source>
        <translation>Espaço de cor</translation>
    </message>
    <message>
        <source>Colour spaces</source>
        <translation>Espaços de cor</translation>
    </message>
    <message>
        <source>Which way round the hue circle the gradient turns between two stops, in OkLCh, CIE LCh, HSL and HSV</source>
        <translation>Para que lado do círculo de matizes o degradê gira entre duas paradas, em OkLCh, CIE LCh, HSL e HSV</translation>
    </message>
    <message>
        <source>shorter way</source>
        <translation>caminho mais curto</translation>
    </message>
    <message>
        <source>longer way</source>
        <translation>caminho mais longo</translation>
    </message>
    <message>
        <source>Hue direction</source>
        <translation>Sentido da matiz</translation>
    </message>
    <message>
        <source>Hue directions</source>
        <translation>Sentidos da matiz</translation>
    </message>
    <message>
        <source>Hard steps: the text in this many bands of one colour each, the first in the first stop&apos;s colour and the last in the last&apos;s</source>
        <translation>Degraus duros: o texto em tantas faixas de uma cor cada, a primeira na cor da primeira parada e a última na da última</translation>
    </message>
    <message>
        <source>none</source>
        <translation>nenhum</translation>
    </message>
    <message>
        <source>Steps</source>
        <translation>Degraus</translation>
    </message>
    <message>
        <source>Replace the stops with a named gradient</source>
        <translation>Substituir as paradas por um degradê com nome</translation>
    </message>
    <message>
        <source>Preset…</source>
        <translation>Predefinição…</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Predefinição</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Predefinições</translation>
    </message>
    <message>
        <source>&amp;Reverse</source>
        <translation>&amp;Inverter</translation>
    </message>
    <message>
        <source>Mirror the stops: the last colour comes first</source>
        <translation>Espelhar as paradas: a última cor vem primeiro</translation>
    </message>
    <message>
        <source>Spread &amp;evenly</source>
        <translation>&amp;Distribuir por igual</translation>
    </message>
    <message>
        <source>Put the stops at even distances from 0 to 1</source>
        <translation>Pôr as paradas a distâncias iguais de 0 a 1</translation>
    </message>
    <message>
        <source>From e&amp;ditors</source>
        <translation>Dos &amp;editores</translation>
    </message>
    <message>
        <source>Start again from the main window&apos;s two colours and transparency</source>
        <translation>Recomeçar a partir das duas cores e da transparência da janela principal</translation>
    </message>
    <message>
        <source>The game&apos;s player colours and its gold text colour</source>
        <translation>As cores de jogador do jogo e sua cor de texto dourado</translation>
    </message>
    <message>
        <source>Player colours</source>
        <translation>Cores de jogador</translation>
    </message>
    <message>
        <source>Give the selected stop the colour %1</source>
        <translation>Dar à parada selecionada a cor %1</translation>
    </message>
    <message>
        <source>last character on the last colour</source>
        <translation>último caractere na última cor</translation>
    </message>
    <message>
        <source>The last character gets the last stop&apos;s colour exactly</source>
        <translation>O último caractere recebe exatamente a cor da última parada</translation>
    </message>
    <message>
        <source>no code on spaces</source>
        <translation>sem código em espaços</translation>
    </message>
    <message>
        <source>Leave spaces, tabs and line breaks without a colour code</source>
        <translation>Deixar espaços, tabulações e quebras de linha sem código de cor</translation>
    </message>
    <message>
        <source>Write a code only where the colour changes</source>
        <translation>Escrever um código só onde a cor muda</translation>
    </message>
    <message>
        <source>each line its own gradient</source>
        <translation>cada linha com seu degradê</translation>
    </message>
    <message>
        <source>Run the gradient over each line of the input anew</source>
        <translation>Rodar o degradê de novo em cada linha da entrada</translation>
    </message>
    <message>
        <source>The input&apos;s first line as the game draws it with this gradient</source>
        <translation>A primeira linha da entrada como o jogo a desenha com este degradê</translation>
    </message>
    <message>
        <source>Drawn line</source>
        <translation>Linha desenhada</translation>
    </message>
    <message>
        <source>Copy as co&amp;mmand line</source>
        <translation>&amp;Copiar como linha de comando</translation>
    </message>
    <message>
        <source>Put the tintwright-cli command that writes the same output on the clipboard</source>
        <translation>Pôr na área de transferência o comando tintwright-cli que escreve a mesma saída</translation>
    </message>
    <message>
        <source>&amp;Build</source>
        <translation>&amp;Gerar</translation>
    </message>
    <message>
        <source>Colour the input with this gradient into the output; Undo brings the previous output back</source>
        <translation>Colorir a entrada com este degradê na saída; Desfazer traz de volta a saída anterior</translation>
    </message>
    <message>
        <source>&amp;Add</source>
        <translation>&amp;Anexar</translation>
    </message>
    <message>
        <source>Append the input coloured with this gradient to the output; Undo brings the previous output back</source>
        <translation>Anexar à saída a entrada colorida com este degradê; Desfazer traz de volta a saída anterior</translation>
    </message>
    <message>
        <source>&amp;Position:</source>
        <translation>&amp;Posição:</translation>
    </message>
    <message>
        <source>C&amp;olour:</source>
        <translation>C&amp;or:</translation>
    </message>
    <message>
        <source>&amp;Space:</source>
        <translation>E&amp;spaço:</translation>
    </message>
    <message>
        <source>&amp;Hue:</source>
        <translation>&amp;Matiz:</translation>
    </message>
    <message>
        <source>S&amp;teps:</source>
        <translation>Degra&amp;us:</translation>
    </message>
    <message>
        <source>Pla&amp;yer colours:</source>
        <translation>Cores de &amp;jogador:</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position: type a number from 0 to 1</source>
        <translation>&quot;%1&quot; não é uma posição: digite um número de 0 a 1</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a colour: type #RRGGBB, a CSS colour name such as gold, or player:NAME</source>
        <translation>&quot;%1&quot; não é uma cor: digite #RRGGBB, um nome de cor CSS como gold, ou player:NAME</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>compacto</translation>
    </message>
    <message>
        <source>Gradient designs (*.json);;All files (*)</source>
        <translation>Designs de degradê (*.json);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>The shell the command line is copied for and pasted from</source>
        <translation>O shell para o qual a linha de comando é copiada e do qual é colada</translation>
    </message>
    <message>
        <source>POSIX shell</source>
        <translation>shell POSIX</translation>
    </message>
    <message>
        <source>Shell</source>
        <translation>Shell</translation>
    </message>
    <message>
        <source>Shells</source>
        <translation>Shells</translation>
    </message>
    <message>
        <source>Paste command &amp;line</source>
        <translation>Colar &amp;linha de comando</translation>
    </message>
    <message>
        <source>Take the design from a tintwright-cli command line on the clipboard, written for the shell beside it</source>
        <translation>Pegar o design de uma linha de comando do tintwright-cli na área de transferência, escrita para o shell ao lado</translation>
    </message>
    <message>
        <source>Sa&amp;ve Design…</source>
        <translation>Sal&amp;var design…</translation>
    </message>
    <message>
        <source>Save the stops, the space, the steps and the options to a file; tintwright-cli --design FILE writes what Build writes</source>
        <translation>Salvar as paradas, o espaço, os degraus e as opções num arquivo; tintwright-cli --design ARQUIVO escreve o que Gerar escreve</translation>
    </message>
    <message>
        <source>Ope&amp;n Design…</source>
        <translation>Abrir desig&amp;n…</translation>
    </message>
    <message>
        <source>Replace the design by one saved to a file</source>
        <translation>Substituir o design por um salvo em arquivo</translation>
    </message>
    <message>
        <source>What the last save, open, copy or paste did</source>
        <translation>O que o último salvar, abrir, copiar ou colar fez</translation>
    </message>
    <message>
        <source>Designer message</source>
        <translation>Mensagem do designer</translation>
    </message>
    <message>
        <source>&amp;for:</source>
        <translation>pa&amp;ra:</translation>
    </message>
    <message>
        <source>%1 Nothing was copied.</source>
        <translation>%1 Nada foi copiado.</translation>
    </message>
    <message>
        <source>Copied the command line for %1.</source>
        <translation>A linha de comando para %1 foi copiada.</translation>
    </message>
    <message>
        <source>The clipboard holds no command line for %1: it has %2.</source>
        <translation>A área de transferência não tem linha de comando para %1: ela tem %2.</translation>
    </message>
    <message>
        <source>Took the design from the command line.</source>
        <translation>O design foi tirado da linha de comando.</translation>
    </message>
    <message>
        <source>Save Design</source>
        <translation>Salvar design</translation>
    </message>
    <message>
        <source>The design was not saved to %1: %2.</source>
        <translation>O design não foi salvo em %1: %2.</translation>
    </message>
    <message>
        <source>Saved the design to %1.</source>
        <translation>O design foi salvo em %1.</translation>
    </message>
    <message>
        <source>Open Design</source>
        <translation>Abrir design</translation>
    </message>
    <message>
        <source>%1 cannot be read: %2.</source>
        <translation>%1 não pode ser lido: %2.</translation>
    </message>
    <message>
        <source>%1 was not opened. %2</source>
        <translation>%1 não foi aberto. %2</translation>
    </message>
    <message>
        <source>Opened the design %1.</source>
        <translation>O design %1 foi aberto.</translation>
    </message>
</context>
<context>
    <name>mainwindow::MapStringsWindow</name>
    <message>
        <source>&amp;Open…</source>
        <translation>&amp;Abrir…</translation>
    </message>
    <message>
        <source>Open &amp;Folder Map…</source>
        <translation>Abrir mapa em &amp;pasta…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salvar</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <translation>Salvar &amp;como…</translation>
    </message>
    <message>
        <source>O&amp;ver its limit</source>
        <translation>Acima do &amp;limite</translation>
    </message>
    <message>
        <source>To &amp;Input</source>
        <translation>Para a &amp;entrada</translation>
    </message>
    <message>
        <source>Colour with the &amp;Designer</source>
        <translation>Colorir com o desi&amp;gner</translation>
    </message>
    <message>
        <source>&amp;Put Back</source>
        <translation>De&amp;volver</translation>
    </message>
    <message>
        <source>&amp;Colour Chosen</source>
        <translation>Colorir escol&amp;hidas</translation>
    </message>
    <message>
        <source>&amp;Remove Codes</source>
        <translation>&amp;Remover códigos</translation>
    </message>
    <message>
        <source>Map Strings</source>
        <translation>Strings do mapa</translation>
    </message>
    <message>
        <source>Opens a map (.w3m, .w3x) or a string table (.wts)</source>
        <translation>Abre um mapa (.w3m, .w3x) ou uma tabela de strings (.wts)</translation>
    </message>
    <message>
        <source>Opens a folder map: a folder holding the map&apos;s files</source>
        <translation>Abre um mapa em pasta: uma pasta com os arquivos do mapa</translation>
    </message>
    <message>
        <source>Writes the changed texts into the map; before the first save a backup of the map as it was goes beside it (NAME.bak)</source>
        <translation>Grava os textos alterados no mapa; antes do primeiro salvamento, uma cópia do mapa como era fica ao lado (NAME.bak)</translation>
    </message>
    <message>
        <source>Writes the map with its changes to a new file</source>
        <translation>Grava o mapa com as alterações num arquivo novo</translation>
    </message>
    <message>
        <source>Which of the map&apos;s string tables is listed</source>
        <translation>Qual das tabelas de strings do mapa é listada</translation>
    </message>
    <message>
        <source>String table</source>
        <translation>Tabela de strings</translation>
    </message>
    <message>
        <source>String tables</source>
        <translation>Tabelas de strings</translation>
    </message>
    <message>
        <source>Lists the entries whose label or drawn text holds these words</source>
        <translation>Lista as entradas cujo rótulo ou texto desenhado contém estas palavras</translation>
    </message>
    <message>
        <source>Filter by text or label</source>
        <translation>Filtrar por texto ou rótulo</translation>
    </message>
    <message>
        <source>Lists the entries that this file of the map refers to</source>
        <translation>Lista as entradas a que este arquivo do mapa se refere</translation>
    </message>
    <message>
        <source>Filter by file</source>
        <translation>Filtrar por arquivo</translation>
    </message>
    <message>
        <source>Files of the map</source>
        <translation>Arquivos do mapa</translation>
    </message>
    <message>
        <source>Lists only the entries longer than the game takes</source>
        <translation>Lista só as entradas mais longas do que o jogo aceita</translation>
    </message>
    <message>
        <source>The entries of the string table; the text as the game draws it, its size against its limit in UTF-8 bytes</source>
        <translation>As entradas da tabela de strings; o texto como o jogo o desenha, seu tamanho frente ao limite em bytes UTF-8</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entradas</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s text, codes and all, in the input box</source>
        <translation>Põe o texto da entrada escolhida, com códigos e tudo, na caixa de entrada</translation>
    </message>
    <message>
        <source>Puts the chosen entry&apos;s drawn text in the input box and opens the Gradient Designer</source>
        <translation>Põe o texto desenhado da entrada escolhida na caixa de entrada e abre o Designer de degradês</translation>
    </message>
    <message>
        <source>Writes the output box&apos;s text into the chosen entry (Ctrl+Z here takes it back)</source>
        <translation>Grava o texto da caixa de saída na entrada escolhida (Ctrl+Z aqui desfaz)</translation>
    </message>
    <message>
        <source>Colours the drawn text of each chosen entry on its own with the Gradient Designer&apos;s gradient</source>
        <translation>Colore o texto desenhado de cada entrada escolhida por si com o degradê do Designer de degradês</translation>
    </message>
    <message>
        <source>Takes the colour codes out of every chosen entry</source>
        <translation>Tira os códigos de cor de cada entrada escolhida</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Rótulo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Desfazer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Refazer</translation>
    </message>
    <message>
        <source>The map has changes that are not saved. Save them?</source>
        <translation>O mapa tem alterações não salvas. Salvá-las?</translation>
    </message>
    <message>
        <source>Open a Map</source>
        <translation>Abrir um mapa</translation>
    </message>
    <message>
        <source>Maps and string tables (*.w3m *.w3x *.wts);;All files (*)</source>
        <translation>Mapas e tabelas de strings (*.w3m *.w3x *.wts);;Todos os arquivos (*)</translation>
    </message>
    <message>
        <source>Open a Folder Map</source>
        <translation>Abrir um mapa em pasta</translation>
    </message>
    <message>
        <source>Save the Map As</source>
        <translation>Salvar o mapa como</translation>
    </message>
    <message>
        <source>The map&apos;s own table</source>
        <translation>A tabela própria do mapa</translation>
    </message>
    <message>
        <source>Opened %1</source>
        <translation>Aberto: %1</translation>
    </message>
    <message>
        <source>Not saved: the backup could not be made: %1</source>
        <translation>Não salvo: não foi possível fazer a cópia de segurança: %1</translation>
    </message>
    <message>
        <source>Not saved: %1</source>
        <translation>Não salvo: %1</translation>
    </message>
    <message>
        <source>Saved; the map as it was is in %1</source>
        <translation>Salvo; o mapa como era está em %1</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Salvo como %1</translation>
    </message>
    <message>
        <source>(a later entry of this id, not used) </source>
        <translation>(uma entrada posterior deste id, não usada) </translation>
    </message>
    <message>
        <source>UTF-8 bytes of the text / the most the game takes (%1)</source>
        <translation>Bytes UTF-8 do texto / o máximo que o jogo aceita (%1)</translation>
    </message>
    <message>
        <source>object data</source>
        <translation>dados de objeto</translation>
    </message>
    <message>
        <source>other strings</source>
        <translation>outras strings</translation>
    </message>
    <message>
        <source>Every file</source>
        <translation>Todos os arquivos</translation>
    </message>
    <message>
        <source>Map Strings*</source>
        <translation>Strings do mapa*</translation>
    </message>
    <message>
        <source>Put Back into %1</source>
        <translation>Devolver a %1</translation>
    </message>
    <message>
        <source>Colour %1 entries</source>
        <translation>Colorir %1 entradas</translation>
    </message>
    <message>
        <source>Remove the codes of %1 entries</source>
        <translation>Remover os códigos de %1 entradas</translation>
    </message>
    <message>
        <source>Entry %1 cannot hold that text: %2</source>
        <translation>A entrada %1 não comporta esse texto: %2</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Desfeito: %1</translation>
    </message>
    <message>
        <source>Colour entry %1</source>
        <translation>Colorir a entrada %1</translation>
    </message>
    <message>
        <source>Remove the codes of entry %1</source>
        <translation>Remover os códigos da entrada %1</translation>
    </message>
    <message>
        <source>&amp;Map:</source>
        <translation>&amp;Mapa:</translation>
    </message>
    <message>
        <source>The map open; type or paste the path of a map, a folder map or a string table and press Enter to open it</source>
        <translation>O mapa aberto; digite ou cole o caminho de um mapa, de um mapa em pasta ou de uma tabela de strings e pressione Enter para abri-lo</translation>
    </message>
    <message>
        <source>Map path</source>
        <translation>Caminho do mapa</translation>
    </message>
    <message>
        <source>No map open: type its path, Open, Open Folder Map or drop one here</source>
        <translation>Nenhum mapa aberto: digite o caminho, Abrir, Abrir mapa em pasta ou solte um aqui</translation>
    </message>
</context>
<context>
    <name>mainwindow::OutputHistoryWindow</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>Output History</source>
        <translation>Histórico de saídas</translation>
    </message>
    <message>
        <source>Outputs of this run</source>
        <translation>Saídas desta execução</translation>
    </message>
    <message>
        <source>Newest first; Enter puts the chosen one back in the output box</source>
        <translation>Mais recentes primeiro; Enter devolve a escolhida à caixa de saída</translation>
    </message>
    <message>
        <source>Every output of this run, newest first; kept until the window closes, never saved</source>
        <translation>Cada saída desta execução, mais recentes primeiro; guardadas até a janela fechar, nunca salvas</translation>
    </message>
    <message>
        <source>Chosen output as the game draws it</source>
        <translation>Saída escolhida como o jogo a desenha</translation>
    </message>
    <message>
        <source>Puts the chosen output back in the output box; Undo brings back the one it replaces</source>
        <translation>Devolve a saída escolhida à caixa de saída; Desfazer traz de volta a que ela substitui</translation>
    </message>
    <message>
        <source>%1 older outputs were let go to keep the history within 128 MB</source>
        <translation>%1 saídas antigas foram descartadas para manter o histórico dentro de 128 MB</translation>
    </message>
    <message>
        <source>No output yet</source>
        <translation>Nenhuma saída ainda</translation>
    </message>
    <message>
        <source>%1, %2: %3 characters, %4 UTF-8 bytes</source>
        <translation>%1, %2: %3 caracteres, %4 bytes UTF-8</translation>
    </message>
    <message>
        <source>edited in the output box</source>
        <translation>editado na caixa de saída</translation>
    </message>
</context>
<context>
    <name>mainwindow::StopBar</name>
    <message>
        <source>Gradient stops</source>
        <translation>Paradas do degradê</translation>
    </message>
    <message>
        <source>Stop %1 of %2 at %3 in %4. Left and Right select a stop, Shift moves it, Insert adds one, Delete removes it, Enter chooses its colour.</source>
        <translation>Parada %1 de %2 em %3 em %4. Esquerda e Direita selecionam uma parada, Shift a move, Insert adiciona uma, Delete a remove, Enter escolhe sua cor.</translation>
    </message>
</context>
</TS>
