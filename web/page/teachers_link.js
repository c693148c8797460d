'use strict';
// The teacher's link, composed in the help: a small form whose choices the
// rules turn into the link and read as they would read it (ComposeLink,
// link_writing.h): the link that gives what they understood, a button that
// copies it and its
// QR code, for a tablet's camera. It comes with the help (help.js), and is
// put in the help page's place for it, which the desktop's help viewer shows
// empty. Its style is the help page's own (VertisoLinkFormStyle, written
// beside it by assemble.js, which puts its hash in the page's policy).

const kLinkForm = `
<form class="lien" aria-labelledby="LinkTitle" novalidate>
  <h4 id="LinkTitle">Composer le lien des élèves</h4>
  <p>Choisissez les réglages&nbsp;: le lien ci-dessous, ou son code QR, ouvre
  VERTISO avec eux. Sans réglage, c'est l'exercice habituel, en 30&nbsp;secondes.</p>
  <fieldset>
    <legend data-words="0"></legend>
    <p><input type="radio" name="duree" id="LinkLimited" value="secondes" checked>
    <label for="LinkLimited" data-words="1"></label>&nbsp;:
    <input type="text" id="LinkSeconds" inputmode="numeric" size="4" maxlength="6" value="30"
           aria-label="Nombre de secondes" aria-describedby="LinkSecondsHint LinkSecondsProblem">
    <span data-words="2"></span></p>
    <p class="indication" id="LinkSecondsHint" data-words="3"></p>
    <p class="probleme" id="LinkSecondsProblem" aria-live="polite"></p>
    <p><input type="radio" name="duree" id="LinkFree" value="libre">
    <label for="LinkFree" data-words="4"></label></p>
  </fieldset>
  <p><input type="checkbox" id="LinkWithoutDragging" aria-describedby="LinkWithoutDraggingHint">
  <label for="LinkWithoutDragging" data-words="5"></label></p>
  <p class="indication" id="LinkWithoutDraggingHint" data-words="6"></p>
  <p><label for="LinkClass" data-words="7"></label>
  <input type="text" id="LinkClass" inputmode="numeric" size="5" maxlength="6"
         aria-describedby="LinkClassHint LinkClassProblem"></p>
  <p class="indication" id="LinkClassHint" data-words="8"></p>
  <p class="probleme" id="LinkClassProblem" aria-live="polite"></p>
  <p><input type="checkbox" id="LinkMeasures" aria-describedby="LinkMeasuresHint">
  <label for="LinkMeasures" data-words="9"></label></p>
  <p class="indication" id="LinkMeasuresHint" data-words="10"></p>
  <p><label for="LinkText">Le lien à donner aux élèves</label></p>
  <textarea id="LinkText" readonly rows="3" spellcheck="false"></textarea>
  <p><button type="submit" id="CopyLink">Copier le lien</button>
  <span id="CopyStatus" role="status"></span></p>
  <p class="indication" id="LinkFromDisk" hidden>Cette page est ouverte depuis un fichier&nbsp;: son lien
  n'ouvre VERTISO que sur cet ordinateur. Pour les tablettes, ouvrez VERTISO depuis le serveur de
  l'école et composez le lien là.</p>
  <figure>
    <div id="LinkQrCode"></div>
    <figcaption>Le code QR du lien&nbsp;: l'appareil photo d'une tablette l'ouvre.</figcaption>
  </figure>
</form>`;

// The link's own address: the page's, without the settings it was opened with.
function PageAddress() {
  return window.location.href.replace(/[?#].*$/, '');
}

// The rules' reading of the form's choices: the link's parameters they give,
// and what of the typed seconds and class number could not be read.
function ComposeLink({ noLimit, seconds, withoutDragging, classNumber, measures }) {
  GiveRules(`${seconds}\n${classNumber}`);
  const length = rules.ComposeLink(noLimit ? 1 : 0, withoutDragging ? 1 : 0, measures ? 1 : 0);
  const [query, secondsProblem, classProblem] = RulesText(rules.TextToPage(), length).split('\n');
  return { query, secondsProblem, classProblem };
}

// An address is ASCII as the browser gives it; any other character, as UTF-8.
qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
const kSvg = 'http://www.w3.org/2000/svg';

// The link's QR code, dark on white with its quiet zone of four modules,
// four CSS pixels a module, its edges left sharp: as a camera reads it best.
function QrCode(page, link) {
  const code = qrcode(0, 'M');
  code.addData(link, 'Byte');
  code.make();
  const modules = code.getModuleCount();
  const side = modules + 8;
  let path = '';
  for (let row = 0; row < modules; row++) {
    for (let column = 0; column < modules; column++) {
      if (code.isDark(row, column)) path += `M${column + 4} ${row + 4}h1v1h-1z`;
    }
  }
  const svg = page.createElementNS(kSvg, 'svg');
  const pixels = side * 4;
  for (const [name, value] of [['viewBox', `0 0 ${side} ${side}`], ['width', pixels], ['height', pixels],
                               ['shape-rendering', 'crispEdges'], ['role', 'img'],
                               ['aria-label', `Code QR du lien ${link}`]]) {
    svg.setAttribute(name, value);
  }
  const paper = page.createElementNS(kSvg, 'rect');
  for (const [name, value] of [['width', side], ['height', side], ['fill', '#ffffff']]) paper.setAttribute(name, value);
  const ink = page.createElementNS(kSvg, 'path');
  ink.setAttribute('d', path);
  ink.setAttribute('fill', '#000000');
  svg.append(paper, ink);
  return svg;
}

// Copied by the browser's clipboard where it has one for this page, else
// as a selection is copied.
async function CopyLink(page) {
  const field = page.getElementById('LinkText');
  let copied = false;
  try {
    await navigator.clipboard.writeText(field.value);
    copied = true;
  } catch {
    field.focus();
    field.select();
    copied = page.execCommand('copy');
    page.getElementById('CopyLink').focus();
  }
  page.getElementById('CopyStatus').textContent = copied
    ? 'Lien copié.' : 'Le lien n\'a pas pu être copié : sélectionnez-le et copiez-le (Ctrl+C).';
}

// Each setting's words, as the rules word it in every edition: data-words
// names the rules' settings_words::Word by its number.
function WordTheSettings(form) {
  for (const element of form.querySelectorAll('[data-words]')) {
    const length = rules.SettingWords(Number(element.dataset.words));
    element.textContent = RulesText(rules.TextToPage(), length);
  }
}

function BuildTeachersLinkForm(page) {
  const place = page.getElementById('formulaire-lien');
  if (!place) return;
  const look = page.createElement('style');
  look.textContent = VertisoLinkFormStyle;
  page.head.append(look);
  place.innerHTML = kLinkForm;
  const $$ = (id) => page.getElementById(id);
  const form = place.querySelector('form');
  $$('LinkFromDisk').hidden = window.location.protocol !== 'file:';

  // A field's own problem beside it; the link says what was understood.
  function ShowProblem(field, problem) {
    field.setAttribute('aria-invalid', problem !== '');
    $$(`${field.id}Problem`).textContent = problem;
  }
  function Update() {
    $$('LinkSeconds').disabled = $$('LinkFree').checked;
    const composed = ComposeLink({
      noLimit: $$('LinkFree').checked,
      seconds: $$('LinkSeconds').value.trim(),
      withoutDragging: $$('LinkWithoutDragging').checked,
      classNumber: $$('LinkClass').value.trim(),
      measures: $$('LinkMeasures').checked,
    });
    ShowProblem($$('LinkSeconds'), composed.secondsProblem);
    ShowProblem($$('LinkClass'), composed.classProblem);
    const link = PageAddress() + composed.query;
    if (link === $$('LinkText').value) return;
    $$('LinkText').value = link;
    $$('CopyStatus').textContent = '';
    $$('LinkQrCode').replaceChildren(QrCode(page, link));
  }
  for (const changed of ['input', 'change']) form.addEventListener(changed, Update);
  // The form's one action: Enter in a field copies the link as the button does.
  form.addEventListener('submit', (event) => {
    event.preventDefault();
    CopyLink(page);
  });
  WordTheSettings(form);
  Update();
}
