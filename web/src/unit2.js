// The about window "O programie": built entirely from its template.
import { NewInfoWindow, ShowModal } from './dialogs.js';

/** The menu command "O programie": a fresh window, modal, until closed. */
export function Oprogramie() {
  return ShowModal(NewInfoWindow('Tform2'));
}
